#pragma once

#include "meets/StandardsDistribution.h"

#include <QDialog>
#include <QString>

class Database;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// "Compute time standars distribution": counts the club's swims by the class
// of a chosen time-standards file they reach, and saves the list as text.
class TimeStdsDist : public QDialog
{
    Q_OBJECT

public:
    explicit TimeStdsDist(QWidget *parent = nullptr);
    ~TimeStdsDist() override;

    void setDB(Database *db) { m_db = db; }

private:
    void chooseFile();
    void compute();
    void saveAs();

    Database *m_db = nullptr;
    QString m_path;
    StandardsDistribution m_distribution;
    QLabel *m_lbtstd = nullptr;
    QPushButton *m_compute = nullptr;
    QProgressBar *m_pbar = nullptr;
    QLabel *m_lbName = nullptr;
    QListWidget *m_tlist = nullptr;
    QPushButton *m_saveas = nullptr;
};
