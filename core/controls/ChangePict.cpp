/*
 * A click runs the replaceable chooser, keeps its answer in FILENAME and then announces it, so a
 * listener finds the same path in the signal and in the field.
 */
#include "controls/ChangePict.h"

#include "widgets/Bound.h"

#include <QFileDialog>

namespace vemora::controls {

ChangePict::ChangePict(const QString& caption, QWidget* parent)
    : QPushButton(widgets::caption(caption), parent)
{
    setAutoDefault(false);
    chooser = [](QWidget* p) {
        return QFileDialog::getOpenFileName(p, {}, {},
                                            "Pictures (*.jpg *.jpeg *.bmp *.tif *.tiff *.png)");
    };
    connect(this, &QPushButton::clicked, this, &ChangePict::choose);
}

void ChangePict::choose()
{
    // An unset chooser counts as a cancelled choice; either way the earlier path is replaced by an
    // empty one and the signal still goes out.
    FILENAME = chooser ? chooser(this) : QString();
    emit chosen(FILENAME);
}

}  // namespace vemora::controls
