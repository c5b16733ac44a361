// The one-value question: the kind of the initial value decides what the typed text reads as.
#include "pickers/GetValue.h"
#include "pickers/ShowText.h"
#include "pickers/TypedValue.h"

#include "testkit/Fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace vemora::pickers {
namespace {

// The kind of the initial value picks how the typed text is read, and text that cannot be read
// gives the empty value of that kind. For a date question "not a date" gives the empty date, not
// the initial 1 April 2026.
TEST(TypedValue, ReadsAsTheInitialValuesKind)
{
    struct Case {
        Value initial;
        const char* typed;
        Value want;
    };
    // A whole-number question widens to a Decimal when the text has decimals: "12" stays 12,
    // "12.50" becomes the amount 12.50. An amount is read from the front of the text, so "8.5x"
    // gives 8.5 and no text gives zero, not the initial 7.25.
    const std::vector<Case> cases = {
        {Value(Date()), "15/09/2026", Value(Date(2026, 9, 15))},
        {Value(Date(2026, 4, 1)), "not a date", Value(Date())},
        {Value(0), "abc", Value(0)},
        {Value(0), "12", Value(12)},
        {Value(0), "12.50", Value(Decimal::fromString("12.50"))},
        {Value(Decimal::fromString("7.25")), "8.5x", Value(Decimal::fromString("8.5"))},
        {Value(Decimal::fromString("7.25")), "", Value(Decimal(0))},
        {Value("OLD"), "new text", Value("new text")},
    };
    for (const auto& c : cases) {
        Value got = valueOfTyped(c.initial, c.typed);
        // The kind is checked apart from the value, so a result that compares equal but has the
        // wrong kind still fails.
        EXPECT_EQ(got.kind(), c.want.kind()) << c.typed;
        EXPECT_EQ(got, c.want) << c.typed;
    }
    EXPECT_EQ(shownText(Value(Date(2026, 4, 1))), "01/04/2026");
}

struct GetValueTest : ::testing::Test {
    testkit::CompanyFixture fx;
    Session& s = *fx.session;

    // The clerk types and leaves the box.
    Value typeAndLeave(GetValue& g, const QString& text)
    {
        g.show();
        g._textbox1->setText(text);
        // Setting the text does not end the question; losing the focus does. The event is sent
        // straight to the box and handled before sendEvent returns, so the result can be read on
        // the next lines without running an event loop.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(g._textbox1, &out);
        EXPECT_FALSE(g.isVisible());
        return g.rtvalue;
    }
};

TEST_F(GetValueTest, LeavingTheBoxReturnsTheTypedValue)
{
    GetValue date(s, Value(Date()), " Remove all Shedule for the dt. <= ", "remark");
    EXPECT_EQ(date.windowTitle(), "Input");
    EXPECT_EQ(date._label1->text(), " Remove all Shedule for the dt. <= ");
    EXPECT_EQ(date._textbox1->text(), "");
    Value d = typeAndLeave(date, "30/06/2026");
    EXPECT_EQ(d.kind(), Value::Kind::Date);
    EXPECT_EQ(d.toDate(), Date(2026, 6, 30));
    // A date may also be typed without separators: "28022027" reads as 28 February 2027.
    GetValue digits(s, Value(Date()));
    EXPECT_EQ(typeAndLeave(digits, "28022027"), Value(Date(2027, 2, 28)));

    GetValue zero(s, Value(0));
    EXPECT_EQ(typeAndLeave(zero, "xyz"), Value(0));
    // rtvalue holds the text read as a number, here 0, while returnvalue keeps what was typed.
    EXPECT_EQ(zero.returnvalue.toText(), "xyz");

    GetValue rate(s, Value(Decimal::fromString("9.50")), "Rate", "");
    EXPECT_EQ(rate._textbox1->text(), "9.50");
    EXPECT_EQ(typeAndLeave(rate, "10.25"), Value(Decimal::fromString("10.25")));
}

TEST_F(GetValueTest, EnterOrTabInTheBoxLeavesIt)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}) {
        // Leaving the box hides the question, so each key needs a new one.
        GetValue g(s, Value(Decimal::fromString("3000.00")));
        g.show();
        // The key is meant for the box, so the window is made active and the box focused before it
        // is sent.
        QApplication::setActiveWindow(&g);
        g._textbox1->setFocus();
        g._textbox1->setText("1500");
        QTest::keyClick(g._textbox1, key);
        EXPECT_FALSE(g.isVisible()) << key;
        EXPECT_EQ(g.rtvalue, Value(Decimal::fromString("1500"))) << key;
    }
}

TEST_F(GetValueTest, ClosedWithoutLeavingTheBoxGivesTheInitialValue)
{
    GetValue g(s, Value(Decimal::fromString("123.45")));
    g.show();
    g._textbox1->setText("999");
    // reject closes the question without a focus-out from the test, so the typed 999 is dropped
    // and rtvalue is still the initial 123.45.
    g.reject();
    EXPECT_EQ(g.rtvalue, Value(Decimal::fromString("123.45")));
}

TEST_F(GetValueTest, ShowTextShowsOneBlankForNoText)
{
    // An empty text is shown as a single blank, and any other text here comes out in capitals.
    auto* t = new ShowText(s, "");
    EXPECT_EQ(t->windowTitle(), "Note");
    EXPECT_EQ(t->edit->toPlainText(), " ");
    EXPECT_TRUE(t->edit->isReadOnly());
    delete t;
    auto* u = new ShowText(s, "paid by cheque");
    EXPECT_EQ(u->edit->toPlainText(), "PAID BY CHEQUE");
    delete u;
}

}  // namespace
}  // namespace vemora::pickers
