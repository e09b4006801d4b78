/*
 * Builds the two-tab printer and font dialog and moves its settings between the controls and
 * clsPrinters, LabelProfile and m_setup. Loading runs once, at the first show: it fills both
 * printer lists, chooses the saved rows and takes a snapshot that ownWork compares against. The
 * page tab keeps one font per kind in m_fonts, saving the controls into the old kind before
 * switching. OK reads the margin, then stores everything in one batch; leaving restores the page
 * printer as current.
 */
#include "foundation/windows/Printerdata.h"

#include "foundation/windows/FontPreview.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/FieldRange.h"
#include "foundation/LabelProfile.h"
#include "foundation/LeadingNumber.h"
#include "foundation/Numbers.h"
#include "foundation/SavedPrinter.h"
#include "foundation/SettingsBatch.h"
#include "foundation/SettingsWrites.h"
#include "foundation/clsPrinters.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/printer/Printer.h"
#include "platform/printer/Printers.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Ascending, which sizeRow relies on to find the first row not smaller than a size.
const char *const Sizes[] = {"8", "9", "10", "11", "12", "14", "18", "20", "24"};

QString rowText(const PrinterInfo &printer)
{
    // Example: device "P1", port "LPT1:", driver "D" gives "P1 on LPT1: -- D", from which
    // deviceOfRow reads back "P1".
    return printer.deviceName + QStringLiteral(" on ") + printer.port + QStringLiteral(" -- ") + printer.driverName;
}

// The device name of a row: its text before the first " on ".
QString deviceOfRow(const QString &text)
{
    return text.section(QStringLiteral(" on "), 0, 0).trimmed();
}

template <typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QListWidget *list(QWidget *parent, const char *name)
{
    return named(new QListWidget(parent), name);
}

// Positions on a tab page were measured from the top of the tab control,
// tabs included.
void placeOnTab(QWidget *widget, int left, int top, int width, int height)
{
    // Example: a measured top of 480 lands at 120 twips, 8 pixels, on the page.
    constexpr int TabStrip = 360;
    FormGeometry::place(widget, left, top - TabStrip, width, height);
}

// Chooses a row from the program, without the event a click would give.
void chooseRow(QListWidget *list, int row)
{
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

void check(QCheckBox *box, bool on)
{
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

QString chosenText(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item ? item->text() : QString();
}

// The first row of the size list not smaller than the size; the last row
// for a size above every row.
int sizeRow(const QListWidget *sizes, double size, double (*sizeOf)(const QString &))
{
    // Example: 13 gives the row "14", 30 gives "24", the last; an empty list gives -1.
    for (int row = 0; row < sizes->count(); ++row) {
        if (sizeOf(sizes->item(row)->text()) >= size)
            return row;
    }
    return sizes->count() - 1;
}

} // namespace

// The page printer opens its settings dialog; the dialog lives here, so the
// page printer's own unit needs no widgets.
void clsPrinters::setFonts()
{
    // Modal: setFonts returns once the dialog closes; the controls are filled at its first show,
    // after setprinters.
    Printerdata dialog;
    dialog.setprinters(*this);
    dialog.exec();
}

Printerdata::Printerdata(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("Printerdata"));
    setWindowTitle(QStringLiteral("Set Fonts for Printers"));
    // 7140 by 5010 twips make a 476 by 334 pixel form, the size FormGrowth later keeps as its
    // smallest.
    FormGeometry::setUpForm(this, 7140, 5010);

    auto *tabs = named(new QTabWidget(this), "SSTab1");
    m_tabs = tabs;
    FormGeometry::place(tabs, 120, 120, 6735, 4335);
    auto *pageTab = new QWidget;
    auto *labelTab = new QWidget;
    tabs->addTab(pageTab, QStringLiteral("Paper printer"));
    tabs->addTab(labelTab, QStringLiteral("Label printer"));
    buildPageTab(pageTab);
    buildLabelTab(labelTab);

    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), "OK");
    FormGeometry::place(ok, 1560, 4560, 975, 375);
    ok->setDefault(true);
    auto *cancel = named(new QPushButton(QStringLiteral("Cancel"), this), "Cancel");
    FormGeometry::place(cancel, 3240, 4560, 975, 375);
    WindowAction::on(ok, this, &QDialog::accept);
    cancelsDropping(cancel);
    // Both tabs are built first, since FormGrowth records each control's placed geometry.
    growWithForm(tabs, pageTab, labelTab, ok, cancel);
}

// The printer and font lists take the room of a larger window; the sizes,
// the previews and the choices beside them move along.
void Printerdata::growWithForm(QWidget *tabs, QWidget *pageTab, QWidget *labelTab, QWidget *ok, QWidget *cancel)
{
    using Share = FormGrowth::Share;
    // Far stretches an area to the page's right or bottom edge however large the page grows.
    constexpr int Far = 100000;
    auto *growth = new FormGrowth(this);
    // The tab control takes the whole growth, so each page grows as much as the form.
    growth->follow(tabs, Share{.growX = 1, .growY = 1});
    growth->follow(ok, Share{.moveY = 1});
    growth->follow(cancel, Share{.moveY = 1});

    // On the page tab this area catches only the font-kind frame, at 4080, 120 twips on the page,
    // which moves right with the whole growth.
    growth->followArea(pageTab, QRect(3800, 0, Far, 1000), Share{.moveX = 1});
    // This one catches the margin label and box, 3480 twips down on the page, which keep to the
    // bottom.
    growth->followArea(pageTab, QRect(0, 3400, 3000, Far), Share{.moveY = 1});
    // The lists take half the width growth and the sizes and preview beside them move by the other
    // half.
    growth->follow(m_prlist, Share{.growX = 0.5});
    growth->follow(m_page.fonts, Share{.growX = 0.5, .growY = 1});
    growth->follow(m_page.sizes, Share{.moveX = 0.5, .growY = 1});
    growth->follow(m_page.picture, Share{.moveX = 0.5, .growX = 0.5, .moveY = 1});

    // Only the label-type frame, at 4920, 600 twips on the page, lies in this area.
    growth->followArea(labelTab, QRect(4800, 0, Far, 1500), Share{.moveX = 1});
    growth->follow(m_lblprinters, Share{.growX = 0.5});
    growth->follow(m_label.fonts, Share{.growX = 0.5, .growY = 1});
    growth->follow(m_label.sizes, Share{.moveX = 0.5, .growY = 1});
    growth->follow(m_label.bold, Share{.moveX = 0.5});
    growth->follow(m_label.italic, Share{.moveX = 0.5});
    growth->follow(m_label.picture, Share{.moveX = 0.5, .growX = 0.5});
}

Printerdata::~Printerdata() = default;

// Only keeps the page printer and copies its three fonts; the controls are filled later, by load.
void Printerdata::setprinters(clsPrinters &pagePrinter)
{
    m_printer = &pagePrinter;
    m_fonts = {pagePrinter.HeaderFont(), pagePrinter.subHeadFont(), pagePrinter.PageFont()};
}

void Printerdata::buildPageTab(QWidget *page)
{
    m_prlist = list(page, "prlist");
    placeOnTab(m_prlist, 240, 480, 2655, 1620);
    WindowAction::onChoice(m_prlist, &QListWidget::currentRowChanged, this,
            GuardedSlot(QStringLiteral("choose the printer"), [this] { pagePrinterRowChosen(); }));

    auto *frame = new QGroupBox(QStringLiteral("Select font for each"), page);
    placeOnTab(frame, 4080, 480, 2415, 1335);
    m_opHeader = named(new QRadioButton(QStringLiteral("Header"), frame), "opHeader");
    m_opSubhead = named(new QRadioButton(QStringLiteral("Subhead"), frame), "opSubhead");
    m_opPage = named(new QRadioButton(QStringLiteral("Main page"), frame), "opPage");
    // Choosing an option saves the controls into the kind left, then shows the one chosen.
    const std::pair<QRadioButton *, Kind> kinds[] = {
        {m_opHeader, HeaderKind}, {m_opSubhead, SubHeadKind}, {m_opPage, PageKind}};
    int top = 240;
    for (const auto &[option, kind] : kinds) {
        FormGeometry::place(option, 240, top, 1155, 255);
        WindowAction::on(option, this, GuardedSlot(QStringLiteral("show the font"), [this, kind = kind] { kindChosen(kind); }));
        // 360 twips a row: options at 240, 600 and 960 twips in the frame.
        top += 360;
    }

    m_page = fontControls(page, "prfonts", "prfontsize", "chkBold", "chkItalic", "prnPict");
    // Bold and italic sit inside the kind frame, so they are placed below in frame coordinates,
    // not through placeOnTab.
    m_page.bold->setParent(frame);
    m_page.italic->setParent(frame);
    placeOnTab(m_page.fonts, 240, 2280, 2655, 1425);
    placeOnTab(m_page.sizes, 3120, 1800, 735, 1425);
    FormGeometry::place(m_page.bold, 1440, 360, 855, 255);
    FormGeometry::place(m_page.italic, 1440, 840, 855, 255);
    placeOnTab(m_page.picture, 3840, 3480, 2535, 495);
    connectPreview(m_page, &Printerdata::previewPageFont);

    auto *marginLabel = new QLabel(QStringLiteral("Left margin(in)"), page);
    marginLabel->setStyleSheet(QStringLiteral("color: #000080"));
    placeOnTab(marginLabel, 360, 3840, 1095, 255);
    m_txLmargin = named(new QLineEdit(page), "txLmargin");
    placeOnTab(m_txLmargin, 1680, 3840, 735, 375);
}

void Printerdata::buildLabelTab(QWidget *page)
{
    m_lblprinters = list(page, "lblprinters");
    placeOnTab(m_lblprinters, 360, 600, 2415, 1815);
    WindowAction::onChoice(m_lblprinters, &QListWidget::currentRowChanged, this,
            GuardedSlot(QStringLiteral("choose the label printer"), [this] { labelPrinterRowChosen(); }));

    m_label = fontControls(page, "lbfonts", "lblfontsize", "lblBold", "lblItalic", "lblPict");
    placeOnTab(m_label.fonts, 360, 2520, 2415, 1620);
    placeOnTab(m_label.sizes, 3240, 2160, 615, 1425);
    placeOnTab(m_label.bold, 3480, 960, 855, 255);
    placeOnTab(m_label.italic, 3480, 1440, 855, 255);
    placeOnTab(m_label.picture, 4080, 2400, 2055, 975);
    connectPreview(m_label, &Printerdata::previewLabelFont);

    auto *frame = new QGroupBox(QStringLiteral("Label type"), page);
    placeOnTab(frame, 4920, 960, 1575, 975);
    m_op5161 = named(new QRadioButton(QStringLiteral("5161 (2 x 10)"), frame), "op5161");
    m_op5160 = named(new QRadioButton(QStringLiteral("5160 (3 x 10)"), frame), "op5160");
    FormGeometry::place(m_op5161, 120, 360, 1400, 255);
    FormGeometry::place(m_op5160, 120, 600, 1400, 255);
}

Printerdata::FontControls Printerdata::fontControls(QWidget *page, const char *fontsName, const char *sizesName,
                                                    const char *boldName, const char *italicName,
                                                    const char *pictureName)
{
    FontControls controls;
    controls.fonts = list(page, fontsName);
    controls.sizes = list(page, sizesName);
    // Every size list holds the same nine rows.
    for (const char *size : Sizes)
        controls.sizes->addItem(QLatin1String(size));
    controls.bold = named(new QCheckBox(QStringLiteral("Bold"), page), boldName);
    controls.italic = named(new QCheckBox(QStringLiteral("Italic"), page), italicName);
    controls.picture = named(new FontPreview(page), pictureName);
    return controls;
}

// A click on the tab's font, size or boxes previews the font.
void Printerdata::connectPreview(const FontControls &controls, void (Printerdata::*preview)())
{
    // One guarded slot serves all four controls; preview is a member pointer, so each tab passes
    // its own preview method.
    const GuardedSlot previewSlot(QStringLiteral("show the font"), [this, preview] { (this->*preview)(); });
    for (QListWidget *rows : {controls.fonts, controls.sizes})
        WindowAction::onChoice(rows, &QListWidget::currentRowChanged, this, previewSlot);
    for (QCheckBox *box : {controls.bold, controls.italic})
        WindowAction::on(box, this, previewSlot);
}

void Printerdata::showEvent(QShowEvent *event)
{
    // Loading runs at the first show only; a dialog shown again keeps its edits.
    if (!m_loaded) {
        m_loaded = true;
        CommandGuard::run(QStringLiteral("show the printers"), [this] { load(); });
    }
    QDialog::showEvent(event);
}

void Printerdata::load()
{
    const WaitCursor hourglass;
    fillPrinterLists();
    // NoKind keeps kindChosen from first copying the controls, which show no font yet, over the
    // stored header font.
    m_kind = NoKind;
    {
        // Checked with its signals blocked, so only the direct kindChosen call below shows the
        // header font.
        const QSignalBlocker quiet(m_opHeader);
        m_opHeader->setChecked(true);
    }
    kindChosen(HeaderKind);
    // A label font found in the list is previewed, and previewLabelFont writes it back into the
    // profile.
    showLabelFont(m_labels->labelFont());
    (m_setup.getLabelColumns() == 2 ? m_op5161 : m_op5160)->setChecked(true);
    m_txLmargin->setText(Numbers::str(m_setup.leftMargin()));
    // Taken after every control is filled, so ownWork reports nothing until something changes.
    m_loadedStore = toStore();
    workKept();
}

Printerdata::Stored Printerdata::toStore() const
{
    Stored stored{m_txLmargin->text(), m_op5161->isChecked(), m_chosenPagePrinter ? m_chosenPagePrinter->deviceName : QString(),
                  m_chosenLabelPrinter ? m_chosenLabelPrinter->deviceName : QString(), m_fonts};
    // The page controls show only the current kind, so its font is read from them; m_fonts holds
    // it as of the last switch.
    if (m_kind != NoKind)
        stored.fonts[std::size_t(m_kind)] = fontFromControls(m_page, m_fonts[std::size_t(m_kind)], false);
    return stored;
}

QString Printerdata::ownWork() const
{
    // Before load there is nothing to lose; afterwards any difference from the snapshot asks
    // before dropping.
    if (!m_loaded || toStore() == m_loadedStore)
        return {};
    return QStringLiteral("The printers, fonts or margin changed have not been saved.\rClose the window and drop them?");
}

void Printerdata::fillPrinterLists()
{
    const QString pageDevice = m_printer ? m_printer->pagePrinter().deviceName : QString();
    for (const PrinterInfo &printer : Printers::list()) {
        m_prlist->addItem(rowText(printer));
        // chooseRow blocks the list's signal, so the handler runs directly, filling the font list
        // and making that printer current.
        if (printer.deviceName == pageDevice) {
            chooseRow(m_prlist, m_prlist->count() - 1);
            pagePrinterRowChosen();
        }
        // Read here, at the first printer, as the Windows form did.
        if (!m_labels)
            m_labels = std::make_unique<LabelProfile>();
        m_lblprinters->addItem(rowText(printer));
        if (printer.deviceName == m_labels->labelPrinter().deviceName) {
            chooseRow(m_lblprinters, m_lblprinters->count() - 1);
            labelPrinterRowChosen();
        }
    }
    // With no printers the loop never creates the profile, so it is made here; load and store rely
    // on m_labels being set.
    if (!m_labels)
        m_labels = std::make_unique<LabelProfile>();
}

// The chosen row's printer becomes current; the font list is filled from it
// unless it already holds as many fonts.
std::optional<PrinterInfo> Printerdata::printerRowChosen(QListWidget *printers, QListWidget *fonts)
{
    // The printer is looked up again by the device name read back from the row text.
    const std::optional<PrinterInfo> printer = SavedPrinter::byDeviceName(deviceOfRow(chosenText(printers)));
    if (!printer)
        return std::nullopt;
    // Printer::current lists the fonts of the printer made current here; it stays current
    // afterwards, until restorePagePrinter.
    SavedPrinter::makeCurrent(*printer);
    const QStringList names = Printer::current().fonts();
    if (fonts->count() != names.size()) {
        // Blocking the list keeps the clear and refill from firing the preview.
        const QSignalBlocker quiet(fonts);
        fonts->clear();
        fonts->addItems(names);
    }
    return printer;
}

void Printerdata::pagePrinterRowChosen()
{
    if (const std::optional<PrinterInfo> printer = printerRowChosen(m_prlist, m_page.fonts))
        m_chosenPagePrinter = printer;
}

void Printerdata::labelPrinterRowChosen()
{
    if (const std::optional<PrinterInfo> printer = printerRowChosen(m_lblprinters, m_label.fonts))
        m_chosenLabelPrinter = printer;
}

void Printerdata::kindChosen(Kind kind)
{
    // The font of the kind left is saved from the controls before they show the new kind.
    keepPageFont();
    m_kind = kind;
    // A font whose name is not in the list is not previewed, so the picture keeps the last font
    // shown.
    if (showFont(m_page, m_fonts[std::size_t(kind)]))
        previewPageFont();
}

void Printerdata::keepPageFont()
{
    if (m_kind == NoKind)
        return;
    PrintFont &font = m_fonts[std::size_t(m_kind)];
    font = fontFromControls(m_page, font, false);
}

// Chooses the font's rows and boxes; false when the font list lacks its
// name. Such a font (one saved on another machine) shows no font row, so
// that its name is kept rather than replaced by the row another font left.
bool Printerdata::showFont(const FontControls &controls, const PrintFont &font)
{
    const QList<QListWidgetItem *> found = controls.fonts->findItems(font.name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Row -1 leaves no current item, so fontFromControls keeps base's name.
    chooseRow(controls.fonts, found.isEmpty() ? -1 : controls.fonts->row(found.first()));
    check(controls.bold, font.bold);
    check(controls.italic, font.italic);
    chooseRow(controls.sizes, sizeRow(controls.sizes, font.size, &LeadingNumber::val));
    return !found.isEmpty();
}

void Printerdata::previewPageFont()
{
    if (m_kind == NoKind)
        return;
    // The size is rounded for the preview only; keepPageFont and store read it with wholeSize
    // false.
    m_page.picture->showFont(fontFromControls(m_page, m_fonts[std::size_t(m_kind)], true));
}

void Printerdata::showLabelFont(const PrintFont &font)
{
    if (showFont(m_label, font))
        previewLabelFont();
}

// Trying a label font stores it at once.
void Printerdata::previewLabelFont()
{
    // Based on the profile's own label font, so a name missing from the list stays as saved.
    const PrintFont font = fontFromControls(m_label, m_labels->labelFont(), true);
    m_label.picture->showFont(font);
    m_labels->setLabelFont(font);
}

PrintFont Printerdata::fontFromControls(const FontControls &controls, const PrintFont &base, bool wholeSize) const
{
    PrintFont font = base;
    if (controls.fonts->currentItem())
        font.name = controls.fonts->currentItem()->text();
    if (controls.sizes->currentItem()) {
        const double size = LeadingNumber::val(controls.sizes->currentItem()->text());
        // Only positive sizes are rounded, and only when wholeSize asks, as the previews do.
        font.size = (wholeSize && size > 0) ? Numbers::roundHalfEven(size) : size;
    }
    font.bold = controls.bold->isChecked();
    font.italic = controls.italic->isChecked();
    return font;
}

// Header is the default when neither of the other options is checked.
Printerdata::Kind Printerdata::chosenKind() const
{
    if (m_opSubhead->isChecked())
        return SubHeadKind;
    if (m_opPage->isChecked())
        return PageKind;
    return HeaderKind;
}

// OK: the window stays open, with what was chosen, when a setting could not
// be stored.
void Printerdata::accept()
{
    // The margin is read whole through its field's declaration, as Page
    // Format reads the same setting: a text that is no margin is named, and
    // nothing is stored.
    const std::optional<double> margin = FieldRange::LeftMargin.read(m_txLmargin->text());
    if (!margin) {
        Ui::instance().message(FieldRange::LeftMargin.refusal(m_txLmargin->text()) + u'.');
        m_tabs->setCurrentIndex(0);
        m_txLmargin->setFocus();
        return;
    }
    bool stored = false;
    // stored is set only from store's result; otherwise it stays false and the window stays open.
    CommandGuard::run(QStringLiteral("save the printers and fonts"), [this, &stored, &margin] { stored = store(float(*margin)); });
    if (stored)
        QDialog::accept();
}

bool Printerdata::store(float margin)
{
    // Without the page printer or the label profile there is nothing to write; this counts as
    // stored, so OK closes.
    if (!m_printer || !m_labels)
        return true;
    // writes collects write failures; the batch is committed only when there are none, and
    // writes.report gives store's result.
    SettingsWrites writes;
    // All or nothing: a value refused (a margin off the page) writes no font
    // or printer either.
    SettingsBatch batch;
    const Kind kind = chosenKind();
    // The kind is read from the options here, and its font from the controls, as toStore does.
    m_fonts[std::size_t(kind)] = fontFromControls(m_page, m_fonts[std::size_t(kind)], false);
    m_printer->setLeftMargin(margin);
    m_printer->setHeaderFont(m_fonts[HeaderKind]);
    m_printer->setSubHeadFont(m_fonts[SubHeadKind]);
    m_printer->setPageFont(m_fonts[PageKind]);
    // With no page row chosen, the saved page printer is made current again after rows tried
    // changed it.
    if (m_chosenPagePrinter)
        m_printer->setPagePrinter(*m_chosenPagePrinter);
    else
        restorePagePrinter();
    m_printer->saveProfile();

    const PrintFont labelFont = fontFromControls(m_label, m_labels->labelFont(), false);
    // Two columns for the 5161 option, three otherwise; load reads the same count back.
    m_setup.setLabelColumns(m_op5161->isChecked() ? 2 : 3);
    m_labels->setLabelFont(labelFont);
    if (m_chosenLabelPrinter)
        m_labels->setLabelPrinter(*m_chosenLabelPrinter);
    m_labels->saveProfile();
    if (writes.failure().isEmpty())
        batch.commit();
    return writes.report();
}

void Printerdata::leave()
{
    // Leaving without storing still puts the saved page printer back as current before the base
    // class closes the window.
    restorePagePrinter();
    UnsavedWork::leave();
}

// Rows tried in either list made their printers current; the next report
// must not come out on the label printer.
void Printerdata::restorePagePrinter()
{
    // Without a page printer given, nothing is restored.
    if (m_printer)
        SavedPrinter::makeCurrent(m_printer->pagePrinter());
}

#include "moc_Printerdata.cpp"
