// A small screen for the control tests: the master and detail rows of the form fixture, a
// record toolbar, and whatever controls a test places on it.
#pragma once

#include "FormFixture.h"
#include "widgets/OurForm.h"
#include "widgets/TxtBtns.h"

#include <QApplication>
#include <QVBoxLayout>

namespace vemora::controls::test {

class Screen : public widgets::OurForm {
public:
    explicit Screen(forms::test::FormFixture& f) : OurForm(f.ws), layout(new QVBoxLayout(this))
    {
        btns = new widgets::TxtBtns(*this, f.bar->config(), this);
        layout->addWidget(btns);
    }
    template <class W>
    W* place(W* w)
    {
        layout->addWidget(w);
        return w;
    }
    // Shows the screen and starts its toolbar.
    void start()
    {
        btns->Init();
        show();
        QApplication::setActiveWindow(this);
    }
    QVBoxLayout* layout;
    widgets::TxtBtns* btns;
};

}  // namespace vemora::controls::test
