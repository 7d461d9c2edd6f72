// Stored layouts: the one step that applies a list of values to a window or
// a control, and the keys it accepts, refuses and ignores.
#include <QtTest>

#include <functional>

#include "framework/base/Exceptions.h"
#include "framework/ui/DesktopBevelButton.h"
#include "framework/ui/DesktopButton.h"
#include "framework/ui/DesktopCheckBox.h"
#include "framework/ui/DesktopImageViewer.h"
#include "framework/ui/DesktopLabel.h"
#include "framework/ui/DesktopTextArea.h"
#include "framework/ui/DesktopTextField.h"
#include "support/TestWindow.h"

using TargetFactory = std::function<std::shared_ptr<PropertyTarget>()>;
// Registering TargetFactory lets a factory be a data column, so each row builds its own fresh
// target.
Q_DECLARE_METATYPE(TargetFactory)
Q_DECLARE_METATYPE(PropertyList)

namespace {

// Returns a factory that makes a new T on every call.
template <class T>
TargetFactory Make()
{
    return [] { return std::make_shared<T>(); };
}

// The keys that a layout may carry and that change nothing here.
const PropertyList kKeysWithoutEffect = {
    {"Index", std::int64_t{-2147483648LL}},
    {"AllowAutoDeactivate", true},
    {"TabPanelIndex", std::int64_t{0}},
    {"InitialParent", std::string()},
    {"PanelIndex", std::int64_t{0}},
    {"_mIndex", std::int64_t{0}},
    {"_mInitialParent", std::string()},
    {"_mName", std::string()},
    {"_mPanelIndex", std::int64_t{0}},
    {"TabIndex", std::int64_t{3}},
    {"Transparent", false},
};

// The message of the InvalidArgumentException that applying values raises,
// or an empty text when it raises none.
QString Refusal(PropertyTarget& target, const PropertyList& values)
{
    // Only InvalidArgumentException is caught. Any other exception passes through and fails the
    // test.
    try {
        SetProperties(target, values);
    } catch (const InvalidArgumentException& refused) {
        return QString::fromStdString(refused.Message());
    }
    return QString();
}

}  // namespace

class FrameworkPropertiesTest : public QObject {
    Q_OBJECT

private slots:
    // Width 10 is valid, so the "Colour" row shows that the message names the key that was
    // refused, not the first key in the list. Keys that are otherwise ignored, such as Index, are
    // still refused when their value has the wrong type.
    void targetsRefuseWhatTheyCannotTake_data()
    {
        QTest::addColumn<TargetFactory>("target");
        QTest::addColumn<PropertyList>("values");
        QTest::addColumn<QString>("named");
        const TargetFactory window = [] { return std::make_shared<TestWindow>(); };
        QTest::newRow("unknown window key")
            << window << PropertyList{{"Width", std::int64_t{10}}, {"Colour", std::int64_t{1}}}
            << "Colour";
        QTest::newRow("unknown control key")
            << Make<DesktopLabel>() << PropertyList{{"Caption", std::string("on a label")}}
            << "Caption";
        QTest::newRow("control key of another class")
            << Make<DesktopTextField>() << PropertyList{{"VisualState", std::int64_t{1}}}
            << "VisualState";
        QTest::newRow("text for a number")
            << Make<DesktopCheckBox>() << PropertyList{{"Left", std::string("ten")}} << "Left";
        QTest::newRow("number for a flag")
            << window << PropertyList{{"Resizeable", std::int64_t{1}}} << "Resizeable";
        QTest::newRow("wrong kind of ignored key")
            << Make<DesktopButton>() << PropertyList{{"Index", std::string("0")}} << "Index";
        QTest::newRow("window kind not offered")
            << window << PropertyList{{"Type", std::int64_t{3}}} << "Type";
        QTest::newRow("alignment out of range")
            << Make<DesktopLabel>() << PropertyList{{"TextAlignment", std::int64_t{4}}}
            << "TextAlignment";
    }

    void targetsRefuseWhatTheyCannotTake()
    {
        QFETCH(TargetFactory, target);
        QFETCH(PropertyList, values);
        QFETCH(QString, named);
        // When nothing is raised, the refusal is empty and contains() fails, so a row that is
        // accepted also fails the test.
        const QString refusal = Refusal(*target(), values);
        QVERIFY2(refusal.contains(named), qPrintable(refusal));
    }

    // One row per control class. Each row gets a fresh control from its factory.
    void controlsAcceptKeysWithoutEffect_data()
    {
        QTest::addColumn<TargetFactory>("control");
        QTest::newRow("label") << Make<DesktopLabel>();
        QTest::newRow("text field") << Make<DesktopTextField>();
        QTest::newRow("text area") << Make<DesktopTextArea>();
        QTest::newRow("check box") << Make<DesktopCheckBox>();
        QTest::newRow("bevel button") << Make<DesktopBevelButton>();
        QTest::newRow("push button") << Make<DesktopButton>();
        QTest::newRow("image viewer") << Make<DesktopImageViewer>();
    }

    void controlsAcceptKeysWithoutEffect()
    {
        QFETCH(TargetFactory, control);
        // The whole list of keys without effect must be applied without any refusal.
        QCOMPARE(Refusal(*control(), kKeysWithoutEffect), QString());
    }
};

QTEST_MAIN(FrameworkPropertiesTest)
#include "test_framework_properties.moc"
