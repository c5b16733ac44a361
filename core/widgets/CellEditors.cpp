#include "widgets/CellEditors.h"

#include <QAbstractItemView>
#include <QApplication>

namespace vemora::widgets {

bool endOpenCellEditor(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        return true;
    // the editor is a child of a grid's viewport; the focus may sit in a part of it
    QWidget* editor = focus;
    QAbstractItemView* view = nullptr;
    for (QWidget* w = focus; w && w != window; w = w->parentWidget()) {
        auto* v = qobject_cast<QAbstractItemView*>(w->parentWidget());
        if (v && w == v->viewport()) {
            view = v;
            break;
        }
        editor = w;
    }
    if (!view || editor == view->viewport())
        return true;  // the keyboard is on the grid itself, no cell is being typed
    if (auto* own = dynamic_cast<EndsCellEditor*>(view))
        return own->endCellEditor();
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
    if (!delegate)
        return true;
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    return true;
}

}  // namespace vemora::widgets
