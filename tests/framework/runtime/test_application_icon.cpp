// The windows' icon, read from the Windows icon file without a picture
// decoder, shows the same pixels as Qt's own reader of that file.
#include <QImageReader>
#include <QtTest>

#include "framework/runtime/private/ApplicationIcon.h"

class ApplicationIconTest : public QObject {
    Q_OBJECT

private slots:
    // The icon must offer exactly three sizes, and each must show the same pixels as the 32-bit
    // image with alpha that Qt's own ico reader gives for that width.
    void theIconFilesThirtyTwoBitImages()
    {
        const QString file = QFINDTESTDATA("../resources/ravelock.ico");
        QVERIFY(!file.isEmpty());
        const QIcon icon = ApplicationIcon(file);
        // Lists are compared, so the order 48, 32, 16 is checked as well as the sizes.
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{48, 48}, {32, 32}, {16, 16}}));

        QImageReader reader(file, "ico");
        QMap<int, QImage> expected;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            // Entries wider than 48 or without alpha are skipped; if two kept entries share a
            // width, the later one replaces the earlier.
            if (image.width() <= 48 && image.hasAlphaChannel()) expected[image.width()] = image;
        }
        QCOMPARE(expected.keys(), (QList<int>{16, 32, 48}));
        for (const int side : expected.keys()) {
            const QImage shown = icon.pixmap(side, side).toImage();
            // Both sides are brought to ARGB32 first, so only the pixels are compared, not the
            // formats the two readers chose.
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                     expected[side].convertToFormat(QImage::Format_ARGB32));
        }
    }

    void aFileThatCannotBeReadGivesNoIcon()
    {
        QVERIFY(ApplicationIcon("/nonexistent/ravelock.ico").isNull());
        QTemporaryFile truncated;
        QVERIFY(truncated.open());
        QFile whole(QFINDTESTDATA("../resources/ravelock.ico"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        truncated.write(whole.read(200));  // the directory and a bitmap's first bytes
        truncated.close();
        // A file cut short must give a null icon rather than a partial one.
        QVERIFY(ApplicationIcon(truncated.fileName()).isNull());
    }
};

QTEST_MAIN(ApplicationIconTest)
#include "test_application_icon.moc"
