#pragma once
#include <QCollator>
#include <QSortFilterProxyModel>

namespace qtui {

// The order a German reader expects: texts by German collation ("Ä" with "A", "Müller" before
// "Mut"), numbers by their value. It can also hide the rows whose plan passes the check.
class Jahrgangssortierung : public QSortFilterProxyModel {
public:
    explicit Jahrgangssortierung(QObject* parent = nullptr);

    void nurFehlerhafteZeigen(bool nur);

protected:
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override;
    bool filterAcceptsRow(int zeile, const QModelIndex& parent) const override;

private:
    QCollator collator_;
    bool nurFehlerhafte_ = false;
};

}  // namespace qtui
