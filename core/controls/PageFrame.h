// `pf`, a page frame shown without tabs: the screen, or the record toolbar by page name,
// brings one page forward.
#pragma once

#include <QStackedWidget>

namespace vemora::controls {

class PageFrame : public QStackedWidget {
    Q_OBJECT
public:
    explicit PageFrame(QWidget* parent = nullptr);

    int addPage(const QString& name, QWidget* page);
    QWidget* page(const QString& name) const;
    QStringList pageNames() const;
    // Brings the named page forward; false when there is no such page.
    bool setActivePage(const QString& name);
    void setActivePage(int index) { setCurrentIndex(index); }
    QString activePageName() const;
};

}  // namespace vemora::controls
