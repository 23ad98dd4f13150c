#include "designed_fonts.h"

#include <QFont>
#include <QWidget>

void register_font_substitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
}

QFont designed_font() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

void use_designed_pixel_fonts(QWidget* form, const QList<QWidget*>& headings) {
    QFont font = form->font();
    font.setPixelSize(11);
    form->setFont(font);
    for (QWidget* heading : headings) {
        QFont bold = heading->font();
        bold.setPixelSize(13);
        bold.setBold(true);
        heading->setFont(bold);
    }
}
