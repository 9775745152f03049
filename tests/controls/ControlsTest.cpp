// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/HyperLink.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/NoteBook.h"
#include "controls/Panels.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace sw {
namespace {

TEST(HyperLink, HttpIsPutInFrontOnlyWhenTheUrlLacksItAndUseHttpIsOn) {
    const struct {
        const char* url;
        bool useHttp;
        bool active;
        const char* target;
    } cases[] = {
        {"www.example.org/help", true, true, "HTTP://www.example.org/help"},
        {"HTTP://www.example.org", true, true, "HTTP://www.example.org"},
        {"http://www.example.org", true, true, "http://www.example.org"},
        {"hTtP://www.example.org", true, true, "hTtP://www.example.org"},
        {"mailto:support@example.org", false, true, "mailto:support@example.org"},
        {"www.example.org", false, true, "www.example.org"},
        {"www.example.org", true, false, ""},
        {"", true, true, ""},
    };
    for (const auto& row : cases) {
        TQelHyperLinkProperties link;
        link.URL = QString::fromLatin1(row.url);
        link.UseHTTP = row.useHttp;
        link.Active = row.active;
        EXPECT_EQ(HyperLinkTarget(link), QString::fromLatin1(row.target)) << row.url;
    }
}

TEST(HyperLink, AddressIsEncodedForTheDesktop) {
    EXPECT_EQ(HyperLinkUrl(QStringLiteral("HTTP://www.example.org/a b")).toEncoded(),
              QByteArray("http://www.example.org/a%20b"));
    EXPECT_EQ(HyperLinkUrl(QStringLiteral("mailto:support@example.org")).scheme(), QStringLiteral("mailto"));
}

// Sends press and release straight to the widget, so it need not be on screen and the handlers
// have run when this returns. The release carries NoButton as its button state because the left
// button is no longer down by then.
void Click(QWidget& widget) {
    const QPointF inside(1, 1);
    QMouseEvent press(QEvent::MouseButtonPress, inside, widget.mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, widget.mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QCoreApplication::sendEvent(&widget, &release);
}

TEST(HyperLink, ClickNotifiesAndThenOpensTheAddress) {
    QWidget window;
    TQelHyperLink link(&window);
    link.resize(80, 20);
    link.SetURL(QStringLiteral("www.example.org"));
    std::vector<QString> events;
    // Takes the place of the desktop's opener, so that the test records the address and starts no
    // browser.
    link.SetUrlOpener([&](const QUrl& url) {
        events.push_back(QStringLiteral("open ") + url.toString());
        return true;
    });
    QObject::connect(&link, &TQelHyperLink::OnClick, [&] { events.push_back(QStringLiteral("click")); });
    Click(link);
    // OnClick comes first, so a handler runs before the address is opened.
    EXPECT_EQ(events, (std::vector<QString>{"click", "open http://www.example.org"}));
}

TEST(HyperLink, EmptyAddressOpensNothing) {
    TQelHyperLink link;
    bool opened = false;
    // The assignment records the call and also yields the true that the opener returns.
    link.SetUrlOpener([&](const QUrl&) { return opened = true; });
    link.OpenLink();
    EXPECT_FALSE(opened);
}

TEST(HyperLink, HoverShowsTheLinkLookAndLeavingPutsTheOldOneBack) {
    QWidget window;
    TQelHyperLink link(&window);
    TQelHyperLinkProperties props;
    props.Color = clRed;
    props.Underlined = THyperLinkUnderline::huHover;
    link.SetHyperLink(props);
    // Read before the pointer enters, since the hover look overwrites it and leaving must bring
    // back exactly this colour.
    const QColor restColor = link.palette().color(link.foregroundRole());
    EXPECT_FALSE(link.font().underline());

    int entered = 0;
    QObject::connect(&link, &TQelHyperLink::OnMouseEnter, [&] { ++entered; });
    link.MouseEntered();
    // A second enter without a leave must not notify again, nor take the hover look for the one to
    // go back to.
    link.MouseEntered();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(link.palette().color(link.foregroundRole()), QColor(255, 0, 0));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(link.font().underline());

    link.MouseLeft();
    EXPECT_EQ(link.palette().color(link.foregroundRole()), restColor);
    EXPECT_FALSE(link.font().underline());
}

TEST(HyperLink, UnderlineAtRestFollowsTheUnderlinedSetting) {
    TQelHyperLink link;
    EXPECT_TRUE(link.font().underline());
    TQelHyperLinkProperties props;
    props.Underlined = THyperLinkUnderline::huNever;
    link.SetHyperLink(props);
    EXPECT_FALSE(link.font().underline());
    link.MouseEntered();
    EXPECT_FALSE(link.font().underline());
}

QStringList PageNames(const TQelNoteBook& notebook) {
    QStringList names;
    for (int i = 0; i < notebook.count(); ++i) names.append(notebook.widget(i)->objectName());
    return names;
}

// Page names are matched ignoring case, but ActivePage answers with the page's own spelling:
// "force" selects "Force". An unknown name is ignored, which is what keeps the current page when a
// stored name no longer exists.
TEST(NoteBook, ActivePageIsTheShownPagesNameAndAnUnknownNameChangesNothing) {
    TQelNoteBook nbk;
    nbk.AddPage(QStringLiteral("Length"));
    nbk.AddPage(QStringLiteral("Time"));
    nbk.AddPage(QStringLiteral("Force"));
    EXPECT_EQ(PageNames(nbk), QStringList({"Length", "Time", "Force"}));
    EXPECT_EQ(nbk.ActivePage(), QStringLiteral("Length"));
    nbk.SetActivePage(QStringLiteral("force"));
    EXPECT_EQ(nbk.ActivePage(), QStringLiteral("Force"));
    nbk.SetActivePage(QStringLiteral("Angle"));
    EXPECT_EQ(nbk.ActivePage(), QStringLiteral("Force"));
    EXPECT_EQ(nbk.property("ActivePage").toString(), QStringLiteral("Force"));
}

// LastPageIndex is 0 for an empty notebook, not -1, so it cannot be used to tell whether there is
// a page at all. NextPage does not wrap round: on the last page it returns that page's name again.
TEST(NoteBook, NavigationStopsAtTheLastPage) {
    TQelNoteBook nbk;
    EXPECT_EQ(nbk.FirstPage(), QString());
    EXPECT_EQ(nbk.LastPageIndex(), 0);
    nbk.AddPage(QStringLiteral("P0"));
    nbk.AddPage(QStringLiteral("P1"));
    EXPECT_EQ(nbk.LastPageIndex(), 1);
    EXPECT_EQ(nbk.NextPage(), QStringLiteral("P1"));
    EXPECT_EQ(nbk.NextPage(), QStringLiteral("P1"));
    EXPECT_EQ(nbk.currentIndex(), 1);
    EXPECT_EQ(nbk.FirstPage(), QStringLiteral("P0"));
    EXPECT_EQ(nbk.currentIndex(), 0);
}

// Notifications follow changes of MouseIn and not the raw events, so doubled enter and leave
// events give one notification each.
TEST(Image, EnteringTwiceWithoutLeavingNotifiesOnce) {
    QWidget keypad;
    TQelImage key(&keypad);
    std::vector<QString> events;
    QObject::connect(&key, &TQelImage::OnMouseEnter, [&] { events.push_back(QStringLiteral("enter")); });
    QObject::connect(&key, &TQelImage::OnMouseLeave, [&] { events.push_back(QStringLiteral("leave")); });
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&key, &enter);
    QCoreApplication::sendEvent(&key, &enter);
    EXPECT_TRUE(key.MouseIn());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&key, &leave);
    QCoreApplication::sendEvent(&key, &leave);
    EXPECT_FALSE(key.MouseIn());
    EXPECT_EQ(events, (std::vector<QString>{"enter", "leave"}));
}

// Without a parent the enter is ignored altogether: MouseIn stays false too.
TEST(Image, ImageWithoutParentNotifiesNothing) {
    TQelImage key;
    int events = 0;
    QObject::connect(&key, &TQelImage::OnMouseEnter, [&] { ++events; });
    key.MouseEntered();
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(key.MouseIn());
}

// Bottom and Right are position plus size, 20 + 50 = 70 and 10 + 100 = 110, one more than
// QRect::bottom() and right() would give. Setting them moves the control: 200 - 50 gives top 150
// and 300 - 100 gives left 200.
TEST(Geometry, BottomAndRightMoveTheControlWithoutResizingIt) {
    QWidget window;
    TQelPanelS panel(&window);
    panel.setGeometry(10, 20, 100, 50);
    EXPECT_EQ(panel.Bottom(), 70);
    EXPECT_EQ(panel.Right(), 110);
    panel.SetBottom(200);
    panel.SetRight(300);
    EXPECT_EQ(panel.geometry(), QRect(200, 150, 100, 50));
    EXPECT_EQ(panel.property("Bottom").toInt(), 200);
}

TEST(Geometry, PanelCaptionStartsAsASingleSpace) {
    TQelPanelS panel;
    EXPECT_EQ(panel.Caption(), QStringLiteral(" "));
    EXPECT_EQ(panel.TagText(), QString());
}

// A child that was not hidden itself counts as Visible before its window is shown and after it is
// hidden again. Saving a window's state relies on this difference from isVisible().
TEST(Visibility, VisibleIsTheControlsOwnFlagNotWhetherItIsOnScreen) {
    QWidget window;
    TQelLabel shown(&window);
    TQelLabel hidden(&window);
    hidden.hide();
    EXPECT_TRUE(shown.Visible());
    EXPECT_FALSE(hidden.Visible());
    window.show();
    window.hide();
    EXPECT_FALSE(shown.isVisible());
    EXPECT_TRUE(shown.Visible());
    EXPECT_FALSE(hidden.Visible());
}

// Draws at a fixed size so that two renderings can be compared pixel by pixel. The fill is needed
// because a new QImage holds undefined pixels. The widget keeps the new size afterwards.
QImage Render(QWidget& widget) {
    widget.resize(120, 24);
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

TEST(Label, CaptionIsKeptAsSet) {
    TQelLabel label;
    label.SetCaption(QStringLiteral("Fish && &Chips"));
    EXPECT_EQ(label.Caption(), QStringLiteral("Fish && &Chips"));
    EXPECT_EQ(label.property("Caption").toString(), QStringLiteral("Fish && &Chips"));
}

// QLabel treats the ampersand as a mnemonic only when it has a buddy, hence setBuddy. The
// comparison with the plain "Name" shows that the mark is really drawn; without it, two labels
// that both lacked the mark would pass.
TEST(Label, AcceleratorCaptionDrawsLikeThePlatformLabelWithAMnemonic) {
    QWidget window;
    TQelLabel label(&window);
    label.SetCaption(QStringLiteral("&Name"));
    QLabel platform(QStringLiteral("&Name"), &window);
    platform.setBuddy(&window);
    EXPECT_EQ(Render(label), Render(platform));

    QLabel plain(QStringLiteral("Name"), &window);
    EXPECT_NE(Render(label), Render(plain));
}

TEST(Label, WithoutShowAccelCharTheAmpersandIsDrawn) {
    QWidget window;
    TQelLabel label(&window);
    label.SetCaption(QStringLiteral("&Name"));
    label.SetShowAccelChar(false);
    // No buddy this time, so the platform label draws the ampersand as a character.
    QLabel platform(QStringLiteral("&Name"), &window);
    EXPECT_EQ(Render(label), Render(platform));
}

// Looks for the exact colour; pixels blended with the background by smoothing do not count.
bool HasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) return true;
        }
    }
    return false;
}

// The box around the pixels that differ from the top-left corner's colour.
QRect InkBounds(const QImage& image) {
    // The corner must be free of ink, or the background would be taken for the drawing.
    const QColor background = image.pixelColor(0, 0);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting with the initial null rectangle gives the pixel itself, so the box starts at
            // the first ink found and stays empty if there is none.
            if (image.pixelColor(x, y) != background) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(Label, AcceleratorColourDrawsOnlyTheAcceleratorInIt) {
    QWidget window;
    TQelLabel label(&window);
    label.SetCaption(QStringLiteral("Stay on &Top"));
    EXPECT_FALSE(HasColour(Render(label), QColor(255, 0, 0)));
    label.SetAccelColorChar(clRed);
    const QImage coloured = Render(label);
    EXPECT_TRUE(HasColour(coloured, QColor(255, 0, 0)));
    // The accelerator colour is still set, but without an ampersand there is no character to draw
    // in it.
    label.SetCaption(QStringLiteral("Stay on Top"));
    EXPECT_FALSE(HasColour(Render(label), QColor(255, 0, 0)));
}

TEST(Label, VerticalCaptionRunsAlongTheHeight) {
    QWidget window;
    TQelLabel label(&window);
    label.SetCaption(QStringLiteral("Categories"));
    label.SetVerticalCaption(true);
    // Render is not used because it would force the label back to 120 by 24.
    label.resize(24, 120);
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    // Upright text would be wider than high; turned on its side, a word of ten letters is well
    // over twice as high as wide.
    EXPECT_GT(ink.height(), 2 * ink.width());
}

TEST(Label, FrameDrawsAOnePixelRectangleInItsColourAroundTheClientArea) {
    QWidget window;
    TQelLabel plain(&window);
    plain.SetCaption(QStringLiteral("12"));
    TQelLabel framed(&window);
    framed.SetCaption(QStringLiteral("12"));
    framed.SetFrame(true);
    framed.SetFrameColor(clRed);
    const QImage without = Render(plain);
    const QImage with = Render(framed);
    // At 120 by 24 the frame is column 0 and 119 and row 0 and 23. The pixels inside must equal
    // those of the unframed label, so the frame may neither shift the caption nor paint over it.
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const bool border = x == 0 || y == 0 || x == with.width() - 1 || y == with.height() - 1;
            ASSERT_EQ(with.pixelColor(x, y), border ? QColor(255, 0, 0) : without.pixelColor(x, y)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace sw
