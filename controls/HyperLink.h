// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelHyperLink: a label that opens an address when clicked and shows itself
// as a link while the mouse is over it.

#include "controls/Label.h"

#include <QColor>
#include <QCursor>
#include <QString>
#include <QUrl>

#include <functional>

namespace sw {

enum class THyperLinkUnderline { huNever, huHover, huAlways };

struct TQelHyperLinkProperties {
    bool Active = true;
    TColor Color = clWindowText;  // font colour while the mouse is over the link
    Qt::CursorShape Cursor = Qt::PointingHandCursor;
    THyperLinkUnderline Underlined = THyperLinkUnderline::huAlways;
    QString URL;
    bool UseHTTP = true;  // put "HTTP://" in front of an address that lacks it
};

// The address a click opens, or empty when the link opens nothing.
QString HyperLinkTarget(const TQelHyperLinkProperties& link);
// The address as a QUrl, percent-encoding what needs it.
QUrl HyperLinkUrl(const QString& target);

class TQelHyperLink : public TQelCustomLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE SetURL)

public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit TQelHyperLink(QWidget* parent = nullptr);

    const TQelHyperLinkProperties& HyperLink() const { return FLink; }
    void SetHyperLink(const TQelHyperLinkProperties& link);
    QString URL() const { return FLink.URL; }
    void SetURL(const QString& url);

    // Opens through the desktop by default; tests record the address instead.
    void SetUrlOpener(UrlOpener opener);
    // What a click does after the OnClick notification.
    void OpenLink();
    void MouseEntered();
    void MouseLeft();

signals:
    void OnClick(sw::TQelHyperLink* sender);
    void OnMouseEnter(sw::TQelHyperLink* sender);
    void OnMouseLeave(sw::TQelHyperLink* sender);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetUnderline(bool underline);
    void SetTextColor(const QColor& color);

    TQelHyperLinkProperties FLink;
    UrlOpener FOpener;
    bool FEntered = false;
    QColor FSavedColor;
    QCursor FSavedCursor;
    bool FSavedUnderline = false;
};

}  // namespace sw
