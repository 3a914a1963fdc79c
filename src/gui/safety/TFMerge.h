#pragma once

#include "core/safety/TextMerge.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace nbl {

// "NBL: Объединение изменений": a three-way merge per changed file, base as loaded, the window's save
// and the disk; the user decides each conflict.
class TFMerge : public QDialog {
    Q_OBJECT
public:
    struct File {
        QString name;
        QStringList base;
        QStringList ours;
        QStringList theirs;
        bool ignoreTrailingBlanks = false;
    };
    explicit TFMerge(QWidget* parent = nullptr);

    void setFiles(const QList<File>& files);
    // Modal; true when the user chose "Сохранить" with every conflict decided.
    bool run();
    int fileCount() const { return int(m_merges.size()); }
    const TextMerge& merge(int file) const { return m_merges.at(file); }
    QStringList mergedLines(int file) const { return m_merges.at(file).lines(); }
    // The conflict the buttons act on, in the current tab; -1 when there is none.
    int currentConflict() const { return m_current; }

    void BTakeOursClick();
    void BTakeTheirsClick();
    void BTakeBothClick();
    void BPrevConflictClick();
    void BNextConflictClick();

    QTabWidget* tabs;
    QLabel* LStatus;
    QPlainTextEdit* MBase;
    QPlainTextEdit* MOurs;
    QPlainTextEdit* MTheirs;
    QPushButton* BTakeOurs;
    QPushButton* BTakeTheirs;
    QPushButton* BTakeBoth;
    QPushButton* BPrevConflict;
    QPushButton* BNextConflict;
    QPushButton* BSave;
    QPushButton* BCancel;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QList<int> conflictsOf(int file) const;
    void choose(MergeChunk::Choice choice);
    void showFile(int file);
    void showCurrent();
    void updateStatus();

    QLabel* m_legend;
    QList<QLabel*> m_sideCaptions;
    QList<TextMerge> m_merges;
    QList<QPlainTextEdit*> m_previews;
    int m_current = -1; // chunk index in the current file
};

} // namespace nbl
