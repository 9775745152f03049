// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/HyperLink.h"

#include "controls/ErrorReport.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include <utility>

namespace sw {

namespace {

const QString kHttpPrefix = QStringLiteral("HTTP://");

}  // namespace

QString HyperLinkTarget(const TQelHyperLinkProperties& link) {
    if (!link.Active || link.URL.isEmpty()) return {};
    if (link.UseHTTP && !link.URL.startsWith(kHttpPrefix, Qt::CaseInsensitive)) return kHttpPrefix + link.URL;
    return link.URL;
}

QUrl HyperLinkUrl(const QString& target) { return QUrl(target, QUrl::TolerantMode); }

TQelHyperLink::TQelHyperLink(QWidget* parent) : TQelCustomLabel(parent), FOpener(&QDesktopServices::openUrl) {
    SetUnderline(FLink.Underlined == THyperLinkUnderline::huAlways);
}

void TQelHyperLink::SetHyperLink(const TQelHyperLinkProperties& link) {
    FLink = link;
    // While the link is inactive the font keeps the underline it has.
    if (FLink.Active) SetUnderline(FLink.Underlined == THyperLinkUnderline::huAlways);
}

void TQelHyperLink::SetURL(const QString& url) {
    // Working on a full copy keeps the other properties and lets SetHyperLink apply the underline
    // rule in one place.
    TQelHyperLinkProperties link = FLink;
    link.URL = url;
    SetHyperLink(link);
}

void TQelHyperLink::SetUrlOpener(UrlOpener opener) { FOpener = std::move(opener); }

void TQelHyperLink::OpenLink() {
    const QString target = HyperLinkTarget(FLink);
    if (target.isEmpty()) return;
    const QUrl url = HyperLinkUrl(target);
    // The opener's false result is the sole sign of failure here; the message shows the target
    // after any prefix was added.
    if (!FOpener(url)) ReportApplicationError(QStringLiteral("Cannot open %1").arg(target));
}

void TQelHyperLink::MouseEntered() {
    // A second enter without a leave between them must not get through: it would save the hover
    // look as the resting look, and MouseLeft would then restore the wrong one.
    if (!isEnabled() || FEntered) return;
    FEntered = true;
    FSavedColor = palette().color(foregroundRole());
    FSavedCursor = cursor();
    FSavedUnderline = font().underline();
    if (FLink.Active) {
        SetTextColor(ColorToQColor(FLink.Color));
        setCursor(FLink.Cursor);
        // Both huHover and huAlways underline here; they differ in the resting state, where
        // huHover has none.
        SetUnderline(FLink.Underlined != THyperLinkUnderline::huNever);
    }
    emit OnMouseEnter(this);
}

void TQelHyperLink::MouseLeft() {
    // An enter that was ignored because the label was disabled saved nothing, so nothing is
    // restored, though OnMouseLeave is still emitted.
    if (FEntered) {
        FEntered = false;
        SetTextColor(FSavedColor);
        setCursor(FSavedCursor);
        SetUnderline(FSavedUnderline);
    }
    emit OnMouseLeave(this);
}

void TQelHyperLink::mouseReleaseEvent(QMouseEvent* event) {
    TQelCustomLabel::mouseReleaseEvent(event);
    // Dragging off the label before letting go cancels the click, since the release is delivered
    // here even when it happens outside.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    // Emitted before the address is read, so a directly connected handler can still set the URL
    // that this click opens.
    emit OnClick(this);
    OpenLink();
}

void TQelHyperLink::enterEvent(QEnterEvent* event) {
    TQelCustomLabel::enterEvent(event);
    MouseEntered();
}

void TQelHyperLink::leaveEvent(QEvent* event) {
    TQelCustomLabel::leaveEvent(event);
    MouseLeft();
}

void TQelHyperLink::SetUnderline(bool underline) {
    QFont changed = font();
    changed.setUnderline(underline);
    setFont(changed);
}

void TQelHyperLink::SetTextColor(const QColor& color) {
    QPalette changed = palette();
    // The same role MouseEntered reads, so saving and restoring deal with one colour.
    changed.setColor(foregroundRole(), color);
    setPalette(changed);
}

}  // namespace sw
