#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

class Meet;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class RelayListing;
class clsEntries;
class clsPrinters;

// Step 7 of the entry wizard: the fees of the entry, and its printing on
// paper or as a web page (or none); above them, what finalizing wrote.
class EntryPrintStep : public QWidget
{
public:
    explicit EntryPrintStep(QWidget *parent = nullptr);
    ~EntryPrintStep() override;

    void setLandscape(bool landscape);
    // The four fee boxes take the meet's prices.
    void fillPrices(const Meet &meet);
    // A price box holds other than the meet's price it was filled with.
    bool pricesTyped() const;
    // The fees typed go into the entry list and the meet; false, and the
    // user told, when a price box holds no amount.
    bool takeFees(clsEntries &entries, Meet &meet) const;
    // "Do not print out entry" is chosen.
    bool printsNothing() const;
    // True, and the user told, when a web page is asked for while "Do not
    // print out entry" leaves nothing to put on it.
    bool refusesPageOfNothing() const;
    // Prints the entry as chosen, the relay teams listed, the squads named;
    // false when nothing was produced (the web page's file not chosen or not
    // written), which is said.
    bool print(clsEntries &entries, RelayListing &relays, const QString &squads);
    // What the last finalize did; empty for none.
    void showFinished(const QString &text);
    QString finished() const;

private:
    QWidget *buildPricesFrame();
    QWidget *buildPrintOptionsFrame();
    clsPrinters &pagePrinter();

    std::unique_ptr<clsPrinters> m_printer;
    QCheckBox *m_ckMessage = nullptr;
    QPlainTextEdit *m_mesgText = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    QLineEdit *m_txSplashpr = nullptr;
    QLineEdit *m_txDistpr = nullptr;
    QLineEdit *m_txSwimmerpr = nullptr;
    QLineEdit *m_txrelaypr = nullptr;
    QRadioButton *m_longform = nullptr;
    QRadioButton *m_noProofs = nullptr;
    QRadioButton *m_idNumbers = nullptr;
    QRadioButton *m_omitTimes = nullptr;
    QRadioButton *m_noPrint = nullptr;
    QCheckBox *m_showproofs = nullptr;
    QCheckBox *m_onePagePerAge = nullptr;
    QCheckBox *m_ckShowNames = nullptr;
    QRadioButton *m_toPrinter = nullptr;
    QRadioButton *m_toWebpage = nullptr;
    QLabel *m_lbFinished = nullptr;
    QStringList m_filledPrices;
};
