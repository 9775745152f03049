/*
 * Keeps the definitions in a list searched from the front without regard to letter case; Define
 * overwrites a match in place, so Resolve finds one entry at most per name.
 */
#include "cli/Variables.h"

#include "util/StringUtils.h"

namespace sw::cli {

void VariableTable::Define(const VariableDefinition& definition) {
    for (VariableDefinition& variable : FVariables) {
        if (SameTextNoCase(variable.name, definition.name)) {
            variable = definition;
            return;
        }
    }
    FVariables.push_back(definition);
}

void VariableTable::Resolve(std::string& text) const {
    for (const VariableDefinition& variable : FVariables) {
        if (SameTextNoCase(variable.name, text)) {
            text = variable.value;
            return;
        }
    }
}

}  // namespace sw::cli
