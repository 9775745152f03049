// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report offered for an error that the engine does not raise itself: the
// dialog's lines and the mail link that sends the formula and the error's
// message to the support address.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace sw {

// "An unrecognized error has occurred.", the request to mail the formula to
// `address`, an empty line, "Formula:", the formula, "Error:" and the message.
QStringList UnrecognizedErrorLines(const QString& address, const QString& formula, const QString& message);

// mailto:<address>?Subject=Sumwright&Body=<formula>,  <message>, with the body
// percent-encoded: a formula may hold "&", "#", "%" or "+", which would cut
// the link short or change it if they went in as they stand.
QUrl SupportMailUrl(const QString& address, const QString& formula, const QString& message);

}  // namespace sw
