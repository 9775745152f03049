// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ComboBoxAccessible.h"

#include "controls/ComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QLabel>

namespace sw {
namespace {

// The label whose buddy the combo box is: Qt's own way of labelling a control.
QLabel* BuddyLabel(const QComboBox& combo) {
    // Only direct children of the combo box's own parent are searched. A buddy label that sits in
    // another container is not found, and the name is then the chosen item alone.
    if (!combo.parentWidget()) return nullptr;
    for (QLabel* label : combo.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == &combo) return label;
    return nullptr;
}

// A label's text as read: without its accelerator marks.
QString ReadLabel(const QLabel& label) {
    QString text = label.text();
    // A doubled ampersand stands for a real one, so it is parked as \x01 while the single marks
    // are removed: "R&&D &unit" becomes "R\x01D &unit", then "R\x01D unit", then "R&D unit".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

class TComboBoxAccessible : public QAccessibleWidget {
public:
    explicit TComboBoxAccessible(TQelComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        const QString chosen = Combo().currentText();
        switch (t) {
            case QAccessible::Name: {
                // An accessible name set on the control is given as it stands, without the chosen
                // item.
                if (!Combo().accessibleName().isEmpty()) return Combo().accessibleName();
                const QLabel* label = BuddyLabel(Combo());
                return label ? ReadLabel(*label) + u' ' + chosen : chosen;
            }
            case QAccessible::Value: return chosen;
            default: return QAccessibleWidget::text(t);
        }
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> kept;
        // The relation is tested as a bit flag, so the label is dropped whether the caller asked
        // for labels or for all relations.
        for (const auto& relation : QAccessibleWidget::relations(match))
            if (!(relation.second & QAccessible::Label)) kept.append(relation);
        return kept;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // The view is the drop-down list, so its visibility tells whether the combo box is open.
        state.expanded = Combo().view()->isVisible();
        return state;
    }

    // The list is the one child, open or closed. childCount, child and indexOfChild must agree on
    // this, or a screen reader walking the tree gets lost.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo().view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == Combo().view() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            // Both actions toggle: with the list open they close it, otherwise they open it.
            if (Combo().view()->isVisible())
                Combo().hidePopup();
            else
                Combo().showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because ComboBoxInterface builds this class only for an object that passed
    // qobject_cast to TQelComboBox.
    TQelComboBox& Combo() const { return *static_cast<TQelComboBox*>(widget()); }
};

QAccessibleInterface* ComboBoxInterface(const QString&, QObject* object) {
    auto* combo = qobject_cast<TQelComboBox*>(object);
    // The class name Qt passes is ignored; the object's real type decides. Null tells Qt that this
    // factory has nothing for the object, so it goes on looking.
    return combo ? new TComboBoxAccessible(combo) : nullptr;
}

}  // namespace

void MakeComboBoxesAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(ComboBoxInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace sw
