// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/ApplicationTitle.h"

#include "app/startup/Loading.h"

namespace sw {
namespace {

// Returned by reference, so that SetApplicationTitle can assign through it.
QString& Title() {
    static QString title = kRunningTitle;
    return title;
}

}  // namespace

QString ApplicationTitle() { return Title(); }

void SetApplicationTitle(const QString& title) {
    Title() = title;
    // With no splash up only the stored title changes; ShowLoading reads it when it next shows
    // one.
    if (TfrmLoading* splash = LoadingWindow()) splash->setWindowTitle(title);
}

}  // namespace sw
