/*
 * Puts the memo rules on the shared voucher screen and registers it under its menu entry. The
 * constructor adjusts the inherited widgets, connects the focus handling, and then lets
 * openMemoForm set up the form before the screen is refreshed from it.
 */
#include "memo/Memovou.h"

#include "finders/SubList.h"
#include "memo/MemoRules.h"

namespace vemora::vouchers {

Memovou::Memovou(Session& s, VoucherHandoffs handoffs, controls::Transliterate transliterate,
                 const Value& lp, const Value& billtype, const Value& source, QWidget* parent)
    : VoucherScreen(s, std::move(handoffs), std::move(transliterate), {}, parent)
{
    setObjectName("memovou");
    setWindowTitle("MEMOVOUCHER");
    chkhold->hide();
    cmdTemplate->hide();  // the templates fill posted vouchers
    _commandbutton1 = new QPushButton(widgets::caption("\\<LP"), this);
    _commandbutton1->setObjectName("_commandbutton1");
    _commandbutton1->setFocusPolicy(Qt::ClickFocus);
    _commandbutton1->setAutoDefault(false);
    actionRow->addWidget(_commandbutton1);
    connect(_commandbutton1, &QPushButton::clicked, this, &Memovou::showLp);
    // after Add (the screen's own), Edit and Find the kind box takes the focus
    connect(Txtbtns1->cmdAdd, &QPushButton::clicked, this, [this] {
        if (form().addmode())
            focusKind();
    });
    for (auto* b : {Txtbtns1->cmdEdit, Txtbtns1->cmdFind})
        connect(b, &QPushButton::clicked, this, [this] {
            if (form().editmode())
                focusKind();
        });
    linesModel().pickAccount = [this](int64_t head, const std::string& typed) {
        return finders::sublist(session(), head, typed, false, this);
    };
    openMemoForm(form(), lp, billtype, source);
    screenRefresh();
}

void Memovou::showLp()
{
    auto& h = form().ebillmast();
    if (!h.empty())
        session().note(std::to_string(h.get("lp").toInt()));
}

// Takes the first of kind, bill type and date that is enabled and visible; when none is, the focus
// stays where it was.
void Memovou::focusKind()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Allmastcombo1, Allmastcombo2,
                                                      Datecontrol1->txtdt})
        if (w->isEnabled() && w->isVisible()) {
            w->setFocus();
            return;
        }
}

void registerMemoScreen(ui::ScreenRegistry& r, const VoucherHandoffs& handoffs,
                        controls::Transliterate transliterate)
{
    // The handoffs are captured by reference, so the caller must keep them alive as long as the
    // registry can open this screen. Arguments left out become empty Values.
    r.add("memovou", [&handoffs, transliterate](Session& s, QWidget* p,
                                               const std::vector<Value>& args) -> QWidget* {
        auto arg = [&](size_t i) { return args.size() > i ? args[i] : Value(); };
        return new Memovou(s, handoffs, transliterate, arg(0), arg(1), arg(2), p);
    });
    r.addMenuEntry({"&vouchers", "&Memo Voucher", "memovou"});
}

}  // namespace vemora::vouchers
