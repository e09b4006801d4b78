#pragma once

#include "platform/printer/PrintFont.h"

#include <QWidget>

#include <optional>

// A white picture that shows a font's name written in that font at its
// top-left corner, drawn through the same calls as the printer.
class FontPreview : public QWidget
{
public:
    explicit FontPreview(QWidget *parent = nullptr);

    // Clears the picture and shows the font.
    void showFont(const PrintFont &font);
    // The font shown; none before the first showFont.
    std::optional<PrintFont> shownFont() const { return m_font; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<PrintFont> m_font;
};
