// SPDX-FileCopyrightText: 2026 The Caldrix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon the windows carry, built in as pixels, is the drawn icon: every
// size, pixel for pixel, as the PNG of that size shows it.
#include "window_icon.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

class TestWindowIcon : public QObject {
    Q_OBJECT

  private slots:
    void every_size_matches_its_png();
};

void TestWindowIcon::every_size_matches_its_png() {
    const QIcon icon = window_icon();
    QList<int> sizes;
    for (const QSize& size : icon.availableSizes()) sizes << size.width();
    QCOMPARE(sizes, QList<int>({16, 32, 48, 64}));
    for (int size : sizes) {
        const QString png =
            QStringLiteral(CALDRIX_ICON_DIR "/%1x%1/apps/io.github.caldrix.Caldrix.png").arg(size);
        const QImage drawn = QImage(png).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!drawn.isNull(), qPrintable(png));
        const QImage shown = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(size, size));
        // Premultiplying loses nothing where it counts: opaque pixels match
        // exactly, translucent ones within the rounding of premultiplication.
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = drawn.pixel(x, y), b = shown.pixel(x, y);
                const int alpha = qAlpha(a);
                const int slack = alpha == 255 ? 0 : alpha == 0 ? 255 : 255 / alpha + 1;
                QVERIFY2(qAlpha(a) == qAlpha(b) && std::abs(qRed(a) - qRed(b)) <= slack &&
                             std::abs(qGreen(a) - qGreen(b)) <= slack &&
                             std::abs(qBlue(a) - qBlue(b)) <= slack,
                         qPrintable(QStringLiteral("%1x%1 at %2,%3: %4 against %5")
                                        .arg(size)
                                        .arg(x)
                                        .arg(y)
                                        .arg(a, 8, 16)
                                        .arg(b, 8, 16)));
            }
        }
    }
}

QTEST_MAIN(TestWindowIcon)
#include "tst_window_icon.moc"
