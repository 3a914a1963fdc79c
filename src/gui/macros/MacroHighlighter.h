#pragma once

#include "core/macros/HighlightEngine.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

namespace nbl {

// Colours the macro editor through HighlightEngine; a block's state is the range left open at its end.
class MacroHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit MacroHighlighter(QObject* parent, const HighlightEngine& engine = HighlightEngine::builtin());

    const HighlightEngine& engine() const { return m_engine; }
    const QTextCharFormat& styleFormat(int style) const { return m_formats.at(style); }

protected:
    void highlightBlock(const QString& text) override;

private:
    const HighlightEngine& m_engine;
    std::vector<QTextCharFormat> m_formats;
};

} // namespace nbl
