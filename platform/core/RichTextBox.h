#pragma once
// The rich-text box as the program uses it: a holder of plain Unicode text that files are
// loaded into (RTF documents give their plain text). A window that shows one derives from it
// and overrides setText to display the text.

#include "Variant.h"

#include <QString>

namespace vq {

class RichTextBox : public Object {
public:
    ~RichTextBox() override = default;

    virtual QString Text() const { return m_text; }
    virtual void setText(const QString& text) { m_text = text; }

private:
    QString m_text;
};

} // namespace vq
