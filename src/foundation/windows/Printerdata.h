#pragma once

#include "foundation/Setupdata.h"
#include "platform/printer/PrintBackend.h"
#include "platform/printer/PrintFont.h"

#include "platform/windows/UnsavedWork.h"

#include <array>
#include <memory>
#include <optional>

class clsPrinters;
class FontPreview;
class LabelProfile;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;

// "Set Fonts for Printers": the printer for pages and the printer for
// labels, the header, sub-header and page fonts, the label font, the left
// margin and the label stock. Opened by the page printer's setFonts; OK
// stores [Printer] through the page printer and [Labels] through a label
// settings object of its own. The label font is stored as soon as it is
// shown or changed.
class Printerdata : public UnsavedWork
{
    Q_OBJECT

public:
    explicit Printerdata(QWidget *parent = nullptr);
    ~Printerdata() override;

    // The page printer to edit; call before the dialog is shown.
    void setprinters(clsPrinters &pagePrinter);

    // OK and Cancel (Esc and the close box ask first while OK would store
    // something). Either way the page printer is the current printer
    // afterwards, whatever rows were tried meanwhile.
    void accept() override;
    QString ownWork() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void leave() override;

private:
    // The font kind being edited: none, or an index of m_fonts.
    enum Kind { NoKind = -1, HeaderKind = 0, SubHeadKind = 1, PageKind = 2 };

    // What OK stores (the label font is stored as it is chosen).
    struct Stored
    {
        QString margin;
        bool twoColumns = false;
        QString pagePrinter;
        QString labelPrinter;
        std::array<PrintFont, 3> fonts;
        bool operator==(const Stored &) const = default;
    };
    Stored toStore() const;

    // A font list, its size list, the two boxes and the preview of one tab.
    struct FontControls
    {
        QListWidget *fonts = nullptr;
        QListWidget *sizes = nullptr;
        QCheckBox *bold = nullptr;
        QCheckBox *italic = nullptr;
        FontPreview *picture = nullptr;
    };

    void buildPageTab(QWidget *page);
    void buildLabelTab(QWidget *page);
    void growWithForm(QWidget *tabs, QWidget *pageTab, QWidget *labelTab, QWidget *ok, QWidget *cancel);
    FontControls fontControls(QWidget *page, const char *fontsName, const char *sizesName, const char *boldName,
                              const char *italicName, const char *pictureName);
    void connectPreview(const FontControls &controls, void (Printerdata::*preview)());
    void load();
    // Stores what OK stores, the margin read from its box; false when a
    // setting could not be (and the user was told).
    bool store(float margin);
    void fillPrinterLists();

    std::optional<PrinterInfo> printerRowChosen(QListWidget *printers, QListWidget *fonts);
    void pagePrinterRowChosen();
    void labelPrinterRowChosen();
    void kindChosen(Kind kind);
    void keepPageFont();
    bool showFont(const FontControls &controls, const PrintFont &font);
    void previewPageFont();
    void previewLabelFont();
    void showLabelFont(const PrintFont &font);
    // A new font object from a tab's controls: what is not chosen there is
    // taken from the base font.
    PrintFont fontFromControls(const FontControls &controls, const PrintFont &base, bool wholeSize) const;
    Kind chosenKind() const;
    void restorePagePrinter();

    QTabWidget *m_tabs = nullptr;
    clsPrinters *m_printer = nullptr;
    std::optional<PrinterInfo> m_chosenPagePrinter;
    std::optional<PrinterInfo> m_chosenLabelPrinter;
    std::unique_ptr<LabelProfile> m_labels;
    Kind m_kind = NoKind;
    std::array<PrintFont, 3> m_fonts;
    Setupdata m_setup;
    bool m_loaded = false;
    Stored m_loadedStore;

    QListWidget *m_prlist = nullptr;
    QListWidget *m_lblprinters = nullptr;
    FontControls m_page;
    FontControls m_label;
    QRadioButton *m_opHeader = nullptr;
    QRadioButton *m_opSubhead = nullptr;
    QRadioButton *m_opPage = nullptr;
    QLineEdit *m_txLmargin = nullptr;
    QRadioButton *m_op5161 = nullptr;
    QRadioButton *m_op5160 = nullptr;
};
