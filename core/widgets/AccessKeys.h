// Access keys: the letter marked with "&" in a caption. Within one window, and within one
// menu, a key leads to one place only; buttons the program captions itself (the record
// toolbar's) yield their key to the captions a screen fixes and take another letter.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QList>
#include <QString>

#include <vector>

namespace vemora::widgets {

// The key marked in a caption, in lower case; a null QChar when none ("&&" is an "&").
QChar accessKey(const QString& caption);
// The caption without its marker.
QString plainCaption(const QString& caption);
// `plain` with the key marked on its character at `position` (none when -1).
QString withAccessKey(const QString& plain, int position);

// The clashes among the captions present on a screen (on any of its pages), one line each:
// "e: English, Edit".
std::vector<QString> accessKeyClashes(QWidget* screen);
// Captions of a screen whose "&" before a letter marks nothing and is shown instead (a label
// with no field to go to).
std::vector<QString> strayAmpersands(QWidget* screen);
// Gives each of `yielding`, in order, the key it asks for when no other caption of the screen
// holds it, else the first free letter or digit of its caption, else no key.
void settleAccessKeys(QWidget* screen, const std::vector<QAbstractButton*>& yielding);

// The same for the entries of one menu (or the titles of a menu bar): later entries yield.
std::vector<QString> accessKeyClashes(const QList<QAction*>& entries);
void settleAccessKeys(const QList<QAction*>& entries);

}  // namespace vemora::widgets
