// The two calculator windows of the opening interest: `opintcal` (one amount over one period)
// and `opintcalnew` (a sheet of amounts with their own periods and rates). Given figures they
// are modal and hand back their total; given none they stay open beside the caller.
#pragma once

#include "opintcal/IntCalc.h"

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace vemora::opintcal {

class OpIntCal : public QDialog {
    Q_OBJECT
public:
    OpIntCal(Session& s, const std::optional<Decimal>& amount, const std::optional<Decimal>& rate,
             const Date& from, const std::optional<Date>& to, bool modeless, QWidget* parent);

    // "Total Int." when closed with Close or Esc, else 0.
    Decimal result() const { return m_result; }
    void recompute();
    void addInterest();  // "Add :->"

    QLineEdit *txtAmount, *txtFrom, *txtTo, *txtRate, *txtInterest, *txtTotal;
    QRadioButton *optDays, *optMonths;
    QLabel* lblPeriod;
    QPushButton *cmdAdd, *cmdClose;

    void reject() override;  // Esc: as Close

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void closeWithTotal();
    Decimal m_result;
    bool m_closing = false;
};

class OpIntCalNew : public QDialog {
    Q_OBJECT
public:
    OpIntCalNew(Session& s, const std::optional<Decimal>& total,
                const std::optional<Decimal>& amount, const std::optional<Decimal>& rate,
                QWidget* parent, const Date& booksBegin = {});

    // The net total to whole rupees when closed with Close or Esc, else 0.
    Decimal result() const { return m_result; }
    IntCalSheet& sheet() { return m_sheet; }
    // Reads the grid's cells into the sheet, works the row out and shows it again.
    void cellLeft(int row, int column);
    void cellEntered(int row, int column);
    void calculateProducts();
    void print();
    void showTotals();

    enum Column { Amount, From, To, Rate, Interest, Days, Product };
    QTableWidget* grid;
    QLineEdit *txtTotalInt, *txtAdjustment, *txtNet, *txtTotalDays, *txtTotalProducts;
    QPushButton *cmdProducts, *cmdPrint, *cmdClose;

    void reject() override;  // Esc: as Close

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void showRow(int row);
    void readRow(int row);
    void keepBlankRowAtEnd();
    Session& m_s;
    IntCalSheet m_sheet;
    Decimal m_result;
    bool m_closing = false;
    bool m_filling = false;
};

// The calls of the opening-balance entry and the menus: modal with figures (the total handed
// back), else a free-standing window and 0. The to date of `opintcalnew` is the books-begin
// date its rows run to the day before (a branch's own; empty: the company's).
Decimal opintcal(Session& s, QWidget* parent, const std::optional<Decimal>& total,
                 const std::optional<Decimal>& amount, const std::optional<Decimal>& rate,
                 const Date& from, const std::optional<Date>& to = std::nullopt);
Decimal opintcalnew(Session& s, QWidget* parent, const std::optional<Decimal>& total,
                    const std::optional<Decimal>& amount, const std::optional<Decimal>& rate,
                    const Date& to);

}  // namespace vemora::opintcal
