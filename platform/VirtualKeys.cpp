#include "platform/VirtualKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <array>
#include <utility>

namespace sw {
namespace {

struct KeyPair {
    int virtualKey;
    int qtKey;
};

// Keys whose code is not a run of letters, digits or function keys.
constexpr std::array kNamedKeys{
    KeyPair{8, Qt::Key_Backspace},    KeyPair{9, Qt::Key_Tab},
    KeyPair{12, Qt::Key_Clear},       KeyPair{13, Qt::Key_Return},
    KeyPair{16, Qt::Key_Shift},       KeyPair{17, Qt::Key_Control},
    KeyPair{18, Qt::Key_Alt},         KeyPair{19, Qt::Key_Pause},
    KeyPair{20, Qt::Key_CapsLock},    KeyPair{27, Qt::Key_Escape},
    KeyPair{32, Qt::Key_Space},       KeyPair{33, Qt::Key_PageUp},
    KeyPair{34, Qt::Key_PageDown},    KeyPair{35, Qt::Key_End},
    KeyPair{36, Qt::Key_Home},        KeyPair{37, Qt::Key_Left},
    KeyPair{38, Qt::Key_Up},          KeyPair{39, Qt::Key_Right},
    KeyPair{40, Qt::Key_Down},        KeyPair{44, Qt::Key_Print},
    KeyPair{45, Qt::Key_Insert},      KeyPair{46, Qt::Key_Delete},
    KeyPair{47, Qt::Key_Help},        KeyPair{91, Qt::Key_Super_L},
    KeyPair{92, Qt::Key_Super_R},     KeyPair{93, Qt::Key_Menu},
    KeyPair{144, Qt::Key_NumLock},    KeyPair{145, Qt::Key_ScrollLock},
    KeyPair{186, Qt::Key_Semicolon},  KeyPair{187, Qt::Key_Equal},
    KeyPair{188, Qt::Key_Comma},      KeyPair{189, Qt::Key_Minus},
    KeyPair{190, Qt::Key_Period},     KeyPair{191, Qt::Key_Slash},
    KeyPair{192, Qt::Key_QuoteLeft},  KeyPair{219, Qt::Key_BracketLeft},
    KeyPair{220, Qt::Key_Backslash},  KeyPair{221, Qt::Key_BracketRight},
    KeyPair{222, Qt::Key_Apostrophe},
};

// The numeric pad's operator keys, 106 to 111 (108 is the separator).
constexpr std::array kPadOperators{
    KeyPair{106, Qt::Key_Asterisk}, KeyPair{107, Qt::Key_Plus},   KeyPair{108, Qt::Key_Comma},
    KeyPair{109, Qt::Key_Minus},    KeyPair{110, Qt::Key_Period}, KeyPair{111, Qt::Key_Slash},
};

// What Shift types on a US layout, back to the key that types it.
constexpr std::array kShiftedKeys{
    KeyPair{48, Qt::Key_ParenRight},  KeyPair{49, Qt::Key_Exclam},      KeyPair{50, Qt::Key_At},
    KeyPair{51, Qt::Key_NumberSign},  KeyPair{52, Qt::Key_Dollar},      KeyPair{53, Qt::Key_Percent},
    KeyPair{54, Qt::Key_AsciiCircum}, KeyPair{55, Qt::Key_Ampersand},   KeyPair{56, Qt::Key_Asterisk},
    KeyPair{57, Qt::Key_ParenLeft},   KeyPair{186, Qt::Key_Colon},      KeyPair{187, Qt::Key_Plus},
    KeyPair{188, Qt::Key_Less},       KeyPair{189, Qt::Key_Underscore}, KeyPair{190, Qt::Key_Greater},
    KeyPair{191, Qt::Key_Question},   KeyPair{192, Qt::Key_AsciiTilde}, KeyPair{219, Qt::Key_BraceLeft},
    KeyPair{220, Qt::Key_Bar},        KeyPair{221, Qt::Key_BraceRight}, KeyPair{222, Qt::Key_QuoteDbl},
    KeyPair{9, Qt::Key_Backtab},      KeyPair{13, Qt::Key_Enter},       KeyPair{91, Qt::Key_Meta},
};

template <std::size_t N>
int FindQtKey(const std::array<KeyPair, N>& table, int virtualKey) {
    for (const KeyPair& pair : table)
        if (pair.virtualKey == virtualKey) return pair.qtKey;
    return 0;
}

template <std::size_t N>
int FindVirtualKey(const std::array<KeyPair, N>& table, int qtKey) {
    for (const KeyPair& pair : table)
        if (pair.qtKey == qtKey) return pair.virtualKey;
    return 0;
}

}  // namespace

int VirtualKeyToQtKey(int virtualKey) {
    if (virtualKey >= '0' && virtualKey <= '9') return Qt::Key_0 + (virtualKey - '0');
    if (virtualKey >= 'A' && virtualKey <= 'Z') return Qt::Key_A + (virtualKey - 'A');
    if (virtualKey >= 96 && virtualKey <= 105)
        return (Qt::Key_0 + (virtualKey - 96)) | static_cast<int>(Qt::KeypadModifier);
    if (virtualKey >= 112 && virtualKey <= 135) return Qt::Key_F1 + (virtualKey - 112);
    if (const int pad = FindQtKey(kPadOperators, virtualKey)) return pad | static_cast<int>(Qt::KeypadModifier);
    return FindQtKey(kNamedKeys, virtualKey);
}

int VirtualKeyFromEvent(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
        if (const int pad = FindVirtualKey(kPadOperators, key)) return pad;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    if (const int named = FindVirtualKey(kNamedKeys, key)) return named;
    return FindVirtualKey(kShiftedKeys, key);
}

QString ShortcutCodeText(int code) {
    QString text;
    if (code & kShortcutShift) text += "Shift+";
    if (code & kShortcutCtrl) text += "Ctrl+";
    if (code & kShortcutAlt) text += "Alt+";
    const int qtKey = VirtualKeyToQtKey(code & 0xFF);
    if (qtKey != 0) text += QKeySequence(qtKey).toString(QKeySequence::PortableText);
    return text;
}

}  // namespace sw
