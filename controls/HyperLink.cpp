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
    if (!link.Active || link.URL.isEmpty())
        return {};
    if (link.UseHTTP && !link.URL.startsWith(kHttpPrefix, Qt::CaseInsensitive))
        return kHttpPrefix + link.URL;
    return link.URL;
}

QUrl HyperLinkUrl(const QString& target) { return QUrl(target, QUrl::TolerantMode); }

TQelHyperLink::TQelHyperLink(QWidget* parent)
    : TQelCustomLabel(parent), opener_(&QDesktopServices::openUrl) {
    SetUnderline(link_.Underlined == THyperLinkUnderline::huAlways);
}

void TQelHyperLink::SetHyperLink(const TQelHyperLinkProperties& link) {
    link_ = link;
    if (link_.Active)
        SetUnderline(link_.Underlined == THyperLinkUnderline::huAlways);
}

void TQelHyperLink::SetURL(const QString& url) {
    TQelHyperLinkProperties link = link_;
    link.URL = url;
    SetHyperLink(link);
}

void TQelHyperLink::SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

void TQelHyperLink::OpenLink() {
    const QString target = HyperLinkTarget(link_);
    if (target.isEmpty())
        return;
    const QUrl url = HyperLinkUrl(target);
    if (!opener_(url))
        ReportApplicationError(QStringLiteral("Cannot open %1").arg(target));
}

void TQelHyperLink::MouseEntered() {
    if (!isEnabled() || entered_)
        return;
    entered_ = true;
    savedColor_ = palette().color(foregroundRole());
    savedCursor_ = cursor();
    savedUnderline_ = font().underline();
    if (link_.Active) {
        SetTextColor(ColorToQColor(link_.Color));
        setCursor(link_.Cursor);
        SetUnderline(link_.Underlined != THyperLinkUnderline::huNever);
    }
    emit OnMouseEnter(this);
}

void TQelHyperLink::MouseLeft() {
    if (entered_) {
        entered_ = false;
        SetTextColor(savedColor_);
        setCursor(savedCursor_);
        SetUnderline(savedUnderline_);
    }
    emit OnMouseLeave(this);
}

void TQelHyperLink::mouseReleaseEvent(QMouseEvent* event) {
    TQelCustomLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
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
    changed.setColor(foregroundRole(), color);
    setPalette(changed);
}

}  // namespace sw
