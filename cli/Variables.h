#pragma once
// The command line's variables, offered to the engine as its operand hook.

#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace sw::cli {

class VariableTable {
public:
    // A later definition of a name (in any letter case) replaces the earlier one.
    void Define(const VariableDefinition& definition);
    // Replaces a text that equals a variable's name, letter case aside, by the
    // variable's value text; leaves every other text unchanged.
    void Resolve(std::string& text) const;
    bool Empty() const { return FVariables.empty(); }

private:
    std::vector<VariableDefinition> FVariables;
};

}  // namespace sw::cli
