// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: single instance, session-end signals, shaped windows,
// stay on top, virtual keys.
#include "platform/SessionEnd.h"
#include "platform/ShapedWindow.h"
#include "platform/SingleInstance.h"
#include "platform/StayOnTop.h"
#include "platform/VirtualKeys.h"
#include "util/Exception.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace sw {
namespace {

using namespace std::chrono_literals;

// Both names follow from the directory alone and are known before any claim. The tests of this
// group each use a temporary directory of their own, so their locks and servers do not meet.
TEST(SingleInstanceTest, NamesArePerDirectory) {
    QTemporaryDir dir;
    const SingleInstance instance(dir.path());
    EXPECT_EQ(instance.LockPath(), dir.path() + "/SIM_Sumwright:Sumwright.lock");
    EXPECT_EQ(instance.ServerName(), dir.path() + "/Sumwright.instance");
}

TEST(SingleInstanceTest, SecondClaimFailsWhileTheFirstRuns) {
    QTemporaryDir dir;
    // Held by pointer so that the test can end this instance midway, as the end of a program
    // would.
    auto first = std::make_unique<SingleInstance>(dir.path());
    ASSERT_TRUE(first->Claim());
    first->Announce();
    EXPECT_TRUE(first->InstanceRunning());

    SingleInstance second(dir.path());
    EXPECT_FALSE(second.Claim());

    first.reset();
    SingleInstance third(dir.path());
    // Asked before the claim: with the first instance destroyed nothing answers any more, and its
    // lock is free for the third.
    EXPECT_FALSE(third.InstanceRunning());
    EXPECT_TRUE(third.Claim());
}

TEST(SingleInstanceTest, HeldLockEndsTheClaimAfterTheWait) {
    QTemporaryDir dir;
    SingleInstance starting(dir.path());
    ASSERT_TRUE(starting.Claim());  // holds the lock, not yet announced
    SingleInstance second(dir.path());
    // The holder neither announces itself nor lets go, so the claim can only run out of time. The
    // wait is set to 50 ms to keep the test short.
    EXPECT_FALSE(second.Claim(50ms));
}

// A start that holds the lock in another process keeps a claim out until the
// process ends, however it ends: it never lets go itself here.
TEST(SingleInstanceTest, LockHeldByAnotherProcessLastsAsLongAsTheProcess) {
    QTemporaryDir dir;
    SingleInstance instance(dir.path());
    // The child reports through this pipe once it has tried to take the lock. Without it the
    // parent could claim first and succeed.
    int locked[2];
    ASSERT_EQ(::pipe(locked), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The holder works on the same file that Claim locks, and O_CREAT makes the file if it is
        // not there yet.
        const int fd = ::open(QFile::encodeName(instance.LockPath()).constData(), O_RDWR | O_CREAT, 0600);
        // The kernel drops a flock when the last descriptor of that opening is closed, at the
        // latest with the process. A failure is reported as 0, so the parent gets its byte either
        // way.
        const char done = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? 1 : 0;
        (void)!::write(locked[1], &done, 1);
        ::pause();
        ::_exit(0);
    }
    char done = 0;
    // Blocks until the child has written, after which the lock is either held (1) or was not to be
    // had (0).
    ASSERT_EQ(::read(locked[0], &done, 1), 1);
    ASSERT_EQ(done, 1);
    EXPECT_FALSE(instance.Claim(50ms));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(locked[0]);
    ::close(locked[1]);
    // SIGKILL leaves the child no chance to unlock, and waitpid returns only after it has ended.
    // By now the kernel has released the lock, so the short wait is enough.
    EXPECT_TRUE(instance.Claim(50ms));
}

TEST(SingleInstanceTest, SocketLeftByACrashDoesNotStopTheNextStart) {
    QTemporaryDir dir;
    SingleInstance instance(dir.path());
    // An ordinary file under the server's name stands in for the socket a crash leaves behind.
    // Announce has to get past it, or the instance could not be found as running.
    QFile stale(instance.ServerName());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    ASSERT_TRUE(instance.Claim());
    instance.Announce();
    EXPECT_TRUE(instance.InstanceRunning());
}

TEST(SingleInstanceTest, RequestsOfLaterStartsReachTheRunningInstance) {
    QTemporaryDir dir;
    SingleInstance running(dir.path());
    SingleInstance start(dir.path());
    // With no server listening SendRequest returns false, which tells the sender that nobody took
    // the request.
    EXPECT_FALSE(start.SendRequest("evaluate-clipboard")) << "nobody listens yet";
    ASSERT_TRUE(running.Claim());
    running.Announce();
    std::vector<std::string> requests;
    running.SetOnRequest([&requests](const std::string& request) { requests.push_back(request); });

    EXPECT_TRUE(start.SendRequest("evaluate-clipboard"));
    // This question in between must not arrive as a request: the list checked below holds the two
    // sent ones only.
    EXPECT_TRUE(start.InstanceRunning());
    EXPECT_TRUE(start.SendRequest(std::string(100, 'x') + "\nsecond line"));
    // Requests are delivered while the event loop runs. The macro keeps it turning until both have
    // come, for five seconds at most.
    QTRY_COMPARE_WITH_TIMEOUT(requests.size(), std::size_t(2), 5000);
    EXPECT_EQ(requests[0], "evaluate-clipboard");
    // Of the 100 x's and the second line, only the first kMaxRequest - 1 characters arrive; the
    // rest is dropped.
    EXPECT_EQ(requests[1], std::string(SingleInstance::kMaxRequest - 1, 'x')) << "one short line at most";
}

TEST(SessionEndTest, SignalsArriveAsEndedOnTheGuiThread) {
    // Must exist before the first raise: by default each of these signals would end the test
    // program.
    SessionEnd sessionEnd;
    QSignalSpy ended(&sessionEnd, &SessionEnd::Ended);
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        // The spy keeps what it recorded for the previous signal, and the counts below are meant
        // for one.
        ended.clear();
        ASSERT_EQ(std::raise(signalNumber), 0);
        // The count is looked at first, because wait only notices an emission that comes after it
        // is called and would time out on one already recorded.
        ASSERT_TRUE(ended.count() == 1 || ended.wait(5000)) << signalNumber;
        ASSERT_EQ(ended.count(), 1);
        EXPECT_EQ(ended.at(0).at(0).toInt(), signalNumber);
    }
}

TEST(SessionEndTest, OnlyOneAtATime) {
    SessionEnd first;
    // Signal handlers belong to the whole process, so a second object is refused with an exception
    // while the first lives. The test above has already destroyed its own.
    EXPECT_THROW(SessionEnd second, Exception);
}

TEST(ShapedWindowTest, FuchsiaIsCutOut) {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.setPixelColor(0, 0, kTransparentColor);
    image.setPixelColor(3, 1, kTransparentColor);
    // One step of red away from the transparent colour. The match is exact, so this pixel stays
    // visible.
    image.setPixelColor(1, 1, QColor(254, 0, 255));
    // The mask is turned into a region so that single points can be asked for.
    const QRegion mask(MaskWithoutTransparentColor(QPixmap::fromImage(image)));
    const struct {
        int x, y;
        bool shown;
    } rows[] = {{0, 0, false}, {3, 1, false}, {1, 1, true}, {1, 0, true}, {2, 1, true}};
    for (const auto& row : rows) EXPECT_EQ(mask.contains(QPoint(row.x, row.y)), row.shown) << row.x << "," << row.y;
}

TEST(ShapedWindowTest, WindowTakesThePictureSizeAndMask) {
    QPixmap picture(10, 6);
    picture.fill(kTransparentColor);
    QWidget window;
    ShapeWindow(window, picture);
    EXPECT_EQ(window.size(), QSize(10, 6));
    EXPECT_TRUE(window.mask().isEmpty()) << "all fuchsia: nothing shows";
    picture.fill(Qt::black);
    ShapeWindow(window, picture);
    // The second call replaces the empty mask of the first, and the whole 10 by 6 picture shows.
    EXPECT_EQ(window.mask(), QRegion(0, 0, 10, 6));
}

TEST(StayOnTopTest, ShownWindowStaysShownAndKeepsItsFocus) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    // The second field is chosen because the first is the likelier one to get the focus by
    // default, so a focus lost and given out again would be noticed.
    second->setFocus();
    ASSERT_EQ(window.focusWidget(), second);
    SetStayOnTop(window, true);
    EXPECT_TRUE(IsStayOnTop(window));
    // Changing the flags of a shown widget through setWindowFlags hides it, so SetStayOnTop has to
    // leave the window visible in spite of that.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.focusWidget(), second);
    SetStayOnTop(window, false);
    EXPECT_FALSE(IsStayOnTop(window));
    EXPECT_TRUE(window.isVisible());
}

// Counts the show and hide events a widget gets.
class TShowCounter : public QObject {
public:
    int Shows = 0;
    int Hides = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) ++Shows;
        if (event->type() == QEvent::Hide) ++Hides;
        // The base class returns false, so the event still reaches the widget and counting changes
        // nothing.
        return QObject::eventFilter(watched, event);
    }
};

TEST(StayOnTopTest, ShownWindowKeepsItsNativeWindowAndIsNotShownAgain) {
    QWidget window;
    window.show();
    QWindow* native = window.windowHandle();
    ASSERT_NE(native, nullptr);
    TShowCounter counter;
    // Installed after the first show, which therefore does not count: both counters must still be
    // 0 at the end.
    window.installEventFilter(&counter);
    // The third round shows that the hint can be set again after it was taken away.
    for (const bool on : {true, false, true}) {
        SetStayOnTop(window, on);
        EXPECT_EQ(IsStayOnTop(window), on);
        EXPECT_EQ(native->flags().testFlag(Qt::WindowStaysOnTopHint), on) << "the window system is told";
        EXPECT_EQ(window.windowHandle(), native) << "the same native window";
    }
    EXPECT_EQ(counter.Shows, 0);
    EXPECT_EQ(counter.Hides, 0);
}

TEST(StayOnTopTest, WindowNotYetCreatedTakesTheHint) {
    QWidget window;
    // There is no native window yet, so the hint has to be kept with the widget until show creates
    // one with it.
    SetStayOnTop(window, true);
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(VirtualKeysTest, ShortcutCodeText) {
    // The low byte of a code is the virtual key, and above it 0x2000 is Shift, 0x4000 Ctrl and
    // 0x8000 Alt. So 0xC045 is 0x8000 + 0x4000 + 0x45, Ctrl+Alt+E. The text names the modifiers in
    // the order Shift, Ctrl, Alt, whatever their bits.
    const struct {
        int code;
        const char* text;
    } rows[] = {
        {0xC045, "Ctrl+Alt+E"},
        {0x2074, "Shift+F5"},
        {0x4000 + 'A', "Ctrl+A"},
        {0xE000 + '1', "Shift+Ctrl+Alt+1"},
        {112, "F1"},
        {32, "Space"},
        {0x4000 + 219, "Ctrl+["},
        {0x8000 + 13, "Alt+Return"},
        {0x4000 + 97, "Ctrl+Num+1"},
        {0x2000 + 16, "Shift+Shift"},
    };
    for (const auto& row : rows) EXPECT_EQ(ShortcutCodeText(row.code).toStdString(), row.text) << row.code;
}

TEST(VirtualKeysTest, KeyEventsAsVirtualKeys) {
    // These events carry no scan code, so the Qt key decides. A shifted sign goes back to its key
    // on a US layout: "!" gives 49, the 1 key. The keypad modifier separates keys with the same
    // sign, so 5 is 53 in the main block and 101 on the pad.
    const struct {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int virtualKey;
    } rows[] = {
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_5, Qt::NoModifier, 53},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 56},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_BracketLeft, Qt::ControlModifier, 219},
        {Qt::Key_Apostrophe, Qt::NoModifier, 222},
        {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    for (const auto& row : rows) {
        const QKeyEvent event(QEvent::KeyPress, row.qtKey, row.modifiers);
        EXPECT_EQ(VirtualKeyFromEvent(event), row.virtualKey) << row.qtKey;
    }
}

// Key presses as X11 and Wayland report them: the xkb keycode of the physical
// key, the Qt key the layout made of it and the modifiers.
TEST(VirtualKeysTest, PhysicalKeysOnEveryLayout) {
    constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
    // In the main block the place of the key counts, not what the layout types there: keycode 24
    // is 81 (Q) even where it types A, and keycode 10 is 49 (1) where it types "&".
    const struct {
        const char* what;
        // Zero means that no keycode is known; then the Qt key is read as on a US layout, and a
        // letter that layout lacks gives 0.
        unsigned keycode;
        // On the pad this matters as well, because it shows the state of Num Lock: keycode 87 is
        // 97 when it gives 1 and 35 when it gives End.
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int virtualKey;
    } rows[] = {
        {"us 1", 10, Qt::Key_1, kNone, 49},
        {"us Shift+1", 10, Qt::Key_Exclam, kShift, 49},
        {"us 0", 19, Qt::Key_0, kNone, 48},
        {"fr & (the 1 key)", 10, Qt::Key_Ampersand, kNone, 49},
        {"fr Ctrl+é (the 2 key)", 11, Qt::Key_Eacute, kCtrl, 50},
        {"fr Ctrl+\" (the 3 key)", 12, Qt::Key_QuoteDbl, kCtrl, 51},
        {"fr Ctrl+_ (the 8 key)", 17, Qt::Key_Underscore, kCtrl, 56},
        {"fr à (the 0 key)", 19, Qt::Key_Agrave, kNone, 48},
        {"fr A (on the Q key)", 24, Qt::Key_A, kNone, 81},
        {"de / is Shift+7", 16, Qt::Key_Slash, kShift, 55},
        {"de Z (on the Y key)", 29, Qt::Key_Z, kNone, 89},
        {"de ß (on the - key)", 20, Qt::Key_ssharp, kNone, 189},
        {"ru у (on the E key)", 26, 0x423, kNone, 69},
        {"dvorak . (on the E key)", 26, Qt::Key_Period, kNone, 69},
        {"us -", 20, Qt::Key_Minus, kNone, 189},
        {"us Shift+; types :", 47, Qt::Key_Colon, kShift, 186},
        {"fr ) (on the - key)", 20, Qt::Key_ParenRight, kNone, 189},
        {"fr Ctrl+) is no digit", 20, Qt::Key_ParenRight, kCtrl, 189},
        {"de + (on the ] key)", 35, Qt::Key_Plus, kNone, 221},
        {"de < (the key beside Shift) has no code", 94, Qt::Key_Less, kNone, 0},
        {"Return", 36, Qt::Key_Return, kNone, 13},
        {"us F1", 67, Qt::Key_F1, kNone, 112},
        {"pad 1, Num Lock on", 87, Qt::Key_1, kPad, 97},
        {"pad 1, Num Lock off", 87, Qt::Key_End, kPad, 35},
        {"pad 5, Num Lock on", 84, Qt::Key_5, kPad, 101},
        {"pad 5, Num Lock off", 84, Qt::Key_Clear, kPad, 12},
        {"pad 0, Num Lock off", 90, Qt::Key_Insert, kPad, 45},
        {"pad 7, Num Lock off", 79, Qt::Key_Home, kPad, 36},
        {"pad 9, Num Lock on", 81, Qt::Key_9, kPad, 105},
        {"pad 8, Shift with Num Lock on", 80, Qt::Key_Up, kPad | kShift, 38},
        {"pad decimal, Num Lock on", 91, Qt::Key_Period, kPad, 110},
        {"de pad decimal, Num Lock on", 91, Qt::Key_Comma, kPad, 110},
        {"pad decimal, Num Lock off", 91, Qt::Key_Delete, kPad, 46},
        {"pad +", 86, Qt::Key_Plus, kPad, 107},
        {"pad -", 82, Qt::Key_Minus, kPad, 109},
        {"pad *", 63, Qt::Key_Asterisk, kPad, 106},
        {"pad /", 106, Qt::Key_Slash, kPad, 111},
        {"pad Enter", 104, Qt::Key_Enter, kPad, 13},
        {"no keycode: Shift+1 as on a US layout", 0, Qt::Key_Exclam, kShift, 49},
        {"no keycode: pad 1", 0, Qt::Key_1, kPad, 97},
        {"no keycode: pad Home", 0, Qt::Key_Home, kPad, 36},
        {"no keycode: main +", 0, Qt::Key_Plus, kShift, 187},
        {"no keycode: a layout's own letter", 0, Qt::Key_Eacute, kNone, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(VirtualKeyOf(row.keycode, row.qtKey, row.modifiers), row.virtualKey) << row.what;
}

TEST(VirtualKeysTest, PhysicalKeysRoundTrip) {
    // The keys that must survive the way to a keycode and a Qt key and back. The ranges leave out
    // 108, between the pad's 107 and 109.
    std::vector<int> keys;
    for (int key = '0'; key <= '9'; ++key) keys.push_back(key);
    for (int key = 'A'; key <= 'Z'; ++key) keys.push_back(key);
    for (int key = 96; key <= 107; ++key) keys.push_back(key);
    for (int key = 109; key <= 111; ++key) keys.push_back(key);
    for (int key = 186; key <= 192; ++key) keys.push_back(key);
    for (int key = 219; key <= 222; ++key) keys.push_back(key);
    for (int key : keys) {
        const unsigned keycode = VirtualKeyToXkbKeycode(key);
        EXPECT_NE(keycode, 0u) << key;
        const int qtKey = VirtualKeyToQtKey(key);
        // VirtualKeyToQtKey packs modifiers into the upper bits of its result, and VirtualKeyOf
        // wants them apart. Pad keys need them, since their digits share Qt keys with the main
        // block.
        const auto modifiers = Qt::KeyboardModifiers(qtKey & Qt::KeyboardModifierMask);
        EXPECT_EQ(VirtualKeyOf(keycode, qtKey & ~Qt::KeyboardModifierMask, modifiers), key) << key;
    }
    EXPECT_EQ(VirtualKeyToXkbKeycode(187), 21u);
    EXPECT_EQ(VirtualKeyToXkbKeycode(kVkEscape), 0u);
    // Both 36 (Return) and 104 (pad Enter) are read as 13, so the way back must settle on one of
    // them, and it is the pad's.
    EXPECT_EQ(VirtualKeyToXkbKeycode(kVkReturn), 104u);
}

// Off X11 and Wayland the native scan code is no xkb keycode: the Qt key counts.
TEST(VirtualKeysTest, ScanCodesOfOtherPlatformsAreNotRead) {
    // On X11 the scan code would be read as a keycode, so the test only holds on another platform.
    ASSERT_NE(QGuiApplication::platformName(), "xcb");
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_Ampersand, Qt::ShiftModifier, 10, 0, 0, "&");
    // Scan code 10 read as a keycode would give 49. The Qt key gives 55 instead, since "&" is
    // Shift+7 on a US layout.
    EXPECT_EQ(VirtualKeyFromEvent(event), 55);
}

TEST(VirtualKeysTest, EveryTypingKeyHasAQtKey) {
    for (int key : {9, 32, 48, 57, 65, 90, 96, 105, 106, 107, 109, 110, 111, 186, 192, 219, 222})
        EXPECT_NE(VirtualKeyToQtKey(key), 0) << key;
    // A code without a Qt key gives 0, the value the loop above rules out for the typing keys.
    EXPECT_EQ(VirtualKeyToQtKey(7), 0);
}

}  // namespace
}  // namespace sw
