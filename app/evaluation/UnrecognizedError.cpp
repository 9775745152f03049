// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/evaluation/UnrecognizedError.h"

namespace sw {

// Builds the text of an error report and a mail link that carries the same formula and message.
QStringList UnrecognizedErrorLines(const QString& address, const QString& formula, const QString& message) {
    return {"An unrecognized error has occurred.",
            "Please email the formula to " + address + " for analysis.",
            "",
            "Formula:",
            formula,
            "Error:",
            message};
}

QUrl SupportMailUrl(const QString& address, const QString& formula, const QString& message) {
    // Encoded before it is joined to the link: formula 1+2 with message bad becomes
    // 1%2B2%2C%20%20bad.
    const QByteArray body = QUrl::toPercentEncoding(formula + ",  " + message);
    // The @ is exempt from encoding, so it still separates the address's two parts.
    const QByteArray link = "mailto:" + QUrl::toPercentEncoding(address, "@") + "?Subject=Sumwright&Body=" + body;
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

}  // namespace sw
