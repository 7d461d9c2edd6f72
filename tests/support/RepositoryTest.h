#pragma once
// The fixture of the tests that drive the main window against real Git: one
// main window for the whole test program, back in its first state before
// each test, and a GitSandbox of each test's own.
#include <QObject>
#include <QString>
#include <memory>

#include "support/GitSandbox.h"
#include "support/RepositoryWindow.h"

class RepositoryTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<RepositoryWindow> window;
    std::unique_ptr<GitSandbox> sandbox;

    // A folder published to alice/demo with plain Git: hello.txt in one
    // commit, "first commit", pushed to main. When a step fails, the empty
    // text, and the test fails with Git's reason.
    QString publishedFolder() const;
    // Another clone of alice/demo, brought up to date, commits the file with the content as
    // "Their change" and pushes it. False when a step failed, as above.
    bool pushFromElsewhere(const QString& file, const QByteArray& content) const;
    // Fills the fields that the operations read, so each needs only a click.
    void fillFields() const;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};
