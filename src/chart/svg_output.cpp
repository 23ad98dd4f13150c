// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svg_output.h"

#include "chart_look.h"

#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A family as a CSS name: quoted, without the characters a quote would need.
QString quoted(QString family) {
    family.remove(QLatin1Char('\'')).remove(QLatin1Char('\\'));
    return QLatin1Char('\'') + family + QLatin1Char('\'');
}

QString family_list(const QString& family) {
    QStringList families{family};
    families << QFont::substitutes(family);
    // QFontInfo tells which family the font matching on this machine settled on, which may differ
    // from the one asked for.
    const QFontInfo used{QFont(family)};
    families << used.family() << QString::fromUtf8(CHART_FALLBACK_FAMILY);
    // Keeps the first of equal names, so the order of preference stands; an installed family would
    // otherwise be listed twice.
    families.removeDuplicates();
    QStringList names;
    for (const QString& name : families) names << quoted(name);
    // Left unquoted, since in CSS a quoted generic name would mean a font of that name.
    names << (used.fixedPitch() ? QStringLiteral("monospace") : QStringLiteral("sans-serif"));
    return names.join(QStringLiteral(", "));
}

QString complete_font_families(const QString& text) {
    static const QRegularExpression attribute(QStringLiteral("font-family=\"([^\"]*)\""));
    QHash<QString, QString> lists; // a picture names few families, each many times
    QString completed;
    completed.reserve(text.size());
    // Marks the end of the last attribute handled: each round copies the text from there up to the
    // next match, then the new attribute.
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(text)) {
        const QString family = match.captured(1);
        if (!lists.contains(family)) lists.insert(family, family_list(family));
        completed += QStringView(text).mid(copied, match.capturedStart() - copied);
        completed += QStringLiteral("font-family=\"%1\"").arg(lists.value(family));
        copied = match.capturedEnd();
    }
    // The rest after the last match, or the whole text when there was none.
    completed += QStringView(text).mid(copied);
    return completed;
}

} // namespace

QByteArray finish_svg(const QByteArray& svg) {
    // Only white space may stand between the tags, so a group that holds any element stays.
    static const QRegularExpression empty_group(QStringLiteral("<g [^>]*>\\s*</g>\\s*"));
    return complete_font_families(QString::fromUtf8(svg)).remove(empty_group).toUtf8();
}
