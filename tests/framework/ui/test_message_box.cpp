// The program's message box as it shows on screen: its title, its scroll
// bar, and how it shows a text of megabytes.
#include <QDialog>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include "app/App.h"
#include "framework/files/FolderItem.h"
#include "framework/ui/MessageBox.h"
#include "support/ProgramTest.h"
#include "windows/licence/ProgramName.h"

namespace {

struct ShownBox {
    QString title;
    QString text;
    bool verticalBar = false;
    int scrollRange = -1;
};

// Shows text in a message box, notes what the box shows once it has settled
// on screen, and closes it with OK.
ShownBox Show(const std::string& text)
{
    ShownBox shown;
    const QDeadlineTimer deadline(10000);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
        const auto* message = box->findChild<QPlainTextEdit*>("MessageText");
        const QScrollBar* bar = message->verticalScrollBar();
        // Settled: drawn, which lays out the lines in view, and the scroll
        // bar shown exactly when there is somewhere to scroll to (the text
        // shows or hides it a moment after its range changes).
        if (bar->isVisible() != (bar->maximum() > bar->minimum()) && !deadline.hasExpired()) {
            return;
        }
        poll.stop();
        shown = {box->windowTitle(), message->toPlainText(), bar->isVisible(), bar->maximum()};
        box->accept();
    });
    poll.start();
    MessageBox(text);
    return shown;
}

// Lines "line 0000000" to the given count, each with a line end.
std::string NumberedLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += QString("line %1\n").arg(i, 7, 10, QChar('0')).toStdString();
    return text;
}

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void titledWithTheProgramName()
    {
        const QString fileName = QString::fromStdString(App().ExecutableFile()->DisplayName());
        const ShownBox shown = Show("Please select a directory first.");
        QCOMPARE(shown.title, QString::fromStdString(ProgramName()));
        QCOMPARE(shown.title, fileName.chopped(4));
    }

    void scrollBarOnlyWhenTheTextDoesNotFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QString gitOutput = "Git update completed: ";
        for (int i = 1; i <= 19; ++i) {
            gitOutput +=
                QString("remote: Resolving deltas: %1% (%2/19), done.\n").arg(i * 5).arg(i);
        }
        QTest::newRow("one line") << "Please enter a commit message." << true;
        QTest::newRow("19 lines of Git") << gitOutput << true;
        QTest::newRow("a long line that wraps") << QString("word ").repeated(300) << true;
        QTest::newRow("2000 lines") << QString("Git says: line\n").repeated(2000) << false;
    }
    void scrollBarOnlyWhenTheTextDoesNotFit()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        const ShownBox shown = Show(text.toStdString());
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.verticalBar, !fits);
        // Nothing to scroll to: every line is in view.
        if (fits) QCOMPARE(shown.scrollRange, 0);
    }

    void aMegabyteShowsWhole()
    {
        const std::string text =
            NumberedLines(1024 * 1024 / 13) + std::string(1024 * 1024 % 13, 'x');
        QCOMPARE(text.size(), std::size_t(1024 * 1024));
        QCOMPARE(Show(text).text, QString::fromStdString(text));
    }

    // A line of more than 8 KiB shows in pieces, one below the other, each
    // broken after a blank or else between two characters.
    void aLongLineShowsInPieces_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("pieceEnd");
        QTest::newRow("words") << QString("one more word ").repeated(20000) << "word ";
        QTest::newRow("no blanks") << QString("Ä🎉").repeated(50000) << "";
    }
    void aLongLineShowsInPieces()
    {
        QFETCH(QString, line);
        QFETCH(QString, pieceEnd);
        const QString shown = Show("Git says:\n" + line.toStdString()).text;
        QVERIFY(!shown.contains(QChar::ReplacementCharacter));
        QCOMPARE(QString(shown).remove('\n'), "Git says:" + line);
        const QStringList pieces = shown.split('\n');
        QVERIFY(pieces.size() > 30);
        for (const QString& piece : pieces) {
            QVERIFY(piece.toUtf8().size() <= 8192);
            if (piece != pieces.front() && piece != pieces.back())
                QVERIFY(piece.endsWith(pieceEnd));
        }
    }

    // The beginning and the end of the lines, whole lines only, with a line
    // between them that counts the lines left out.
    void megabytesOfLinesShowTheirBeginningAndEnd()
    {
        const int count = 400000;  // 5.2 MB
        const QStringList shown = Show(NumberedLines(count)).text.split('\n');
        const QRegularExpression note(
            R"(^\[\.\.\. ([\d,]+) lines \((\d+\.\d) MB\) left out \.\.\.\]$)");
        const auto noteAt = shown.indexOf(note);
        QVERIFY(noteAt > 0);
        QCOMPARE(shown.filter(note).size(), 1);
        const auto number = [&](qsizetype at) { return shown[at].mid(5).toInt(); };
        for (qsizetype i = 0; i < noteAt; ++i) QCOMPARE(number(i), int(i));
        const int firstAfter = number(noteAt + 1);
        for (qsizetype i = noteAt + 1; i < shown.size() - 1; ++i) {
            QCOMPARE(number(i), firstAfter + int(i - noteAt - 1));
        }
        QCOMPARE(number(shown.size() - 2), count - 1);
        QCOMPARE(shown.last(), QString());

        const auto match = note.match(shown[noteAt]);
        const int leftOut = firstAfter - int(noteAt);
        QCOMPARE(match.captured(1).remove(',').toInt(), leftOut);
        QCOMPARE(match.captured(2), QString::number(leftOut * 13 / 1e6, 'f', 1));
        QVERIFY2(shown.size() < 60000, qPrintable(QString::number(shown.size())));
    }

    // One line of megabytes loses its middle between two characters.
    void megabytesOnOneLineShowTheirBeginningAndEnd()
    {
        std::string text = "Git says:\n";
        for (int i = 0; i < 1000000; ++i) text += "Ä🎉";  // 2 and 4 bytes
        text += "\nend";
        const QString shown = Show(text).text;
        QVERIFY(shown.startsWith("Git says:\nÄ🎉Ä🎉"));
        QVERIFY(shown.endsWith("Ä🎉\nend"));
        const QRegularExpression note(R"(\n\[\.\.\. 5\.\d MB left out \.\.\.\]\n)");
        QCOMPARE(shown.count(note), 1);
        const QString kept = QString(shown).remove(note).remove('\n');
        QVERIFY(kept.startsWith("Git says:") && kept.endsWith("end"));
        QCOMPARE(kept.mid(9).chopped(3).remove("Ä").remove("🎉"), QString());
        QVERIFY(!shown.contains(QChar::ReplacementCharacter));
        QVERIFY(shown.size() < 1024 * 1024);
    }

    // Bytes that are no UTF-8 show as U+FFFD, one for each, in pieces like
    // any long line; a megabyte of them and more show their beginning and
    // their end like any text.
    void bytesThatAreNoUtf8_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("whole");
        QTest::newRow("200 KB") << 200000 << true;
        QTest::newRow("3 MB") << 3000000 << false;
    }
    void bytesThatAreNoUtf8()
    {
        QFETCH(int, count);
        QFETCH(bool, whole);
        const QString shown = Show("Git says:\n" + std::string(count, '\x80') + "\nend").text;
        QVERIFY(shown.startsWith("Git says:\n\uFFFD\uFFFD"));
        QVERIFY(shown.endsWith("\uFFFD\uFFFD\nend"));
        const QRegularExpression note(R"(\[\.\.\. \d+\.\d MB left out \.\.\.\]\n)");
        QCOMPARE(shown.count(note), whole ? 0 : 1);
        const QStringList pieces = QString(shown).remove(note).split('\n');
        for (const QString& piece : pieces) {
            QVERIFY(piece.toUtf8().size() <= 8192);
            if (piece != pieces.front() && piece != pieces.back())
                QCOMPARE(piece, QString(piece.size(), QChar::ReplacementCharacter));
        }
        if (whole) {
            // "Git says:", pieces of 2,730 three-byte characters, "end".
            QCOMPARE(pieces.size(), 2 + (count + 2729) / 2730);
            QCOMPARE(shown.count(QChar::ReplacementCharacter), count);
        }
    }
};

RAVELOCK_TEST_MAIN(MessageBoxTest)
#include "test_message_box.moc"
