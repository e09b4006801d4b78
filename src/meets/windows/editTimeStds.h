#pragma once

#include "meets/AgeGroup.h"
#include "platform/windows/UnsavedWork.h"

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Create Time Standards": names a new Times<suffix>.mdb in the program
// folder, its classes, age groups, courses and sexes, and writes it with a
// cut time of 0 for every standard event.
class editTimeStds : public UnsavedWork
{
    Q_OBJECT

public:
    explicit editTimeStds(QWidget *parent = nullptr);
    ~editTimeStds() override;

    // The file a suffix names.
    static QString standardsPath(const QString &suffix);
    // A name, class, age group or choice typed and no file created with it.
    QString ownWork() const override;

private:
    void buildForm();
    void fillPresets();
    void addClass();
    void copyAgeGroup();
    void createFile();
    bool checksPass();
    bool buildDatabase();
    void showStatus(const QString &text);

    std::vector<AgeGroup> m_presets;
    QLineEdit *m_endFileName = nullptr;
    QListWidget *m_lsTimeClasses = nullptr;
    QLineEdit *m_txTimeClass = nullptr;
    QListWidget *m_lsAgeGroupsFile = nullptr;
    QLineEdit *m_txAges = nullptr;
    QPushButton *m_copyit = nullptr;
    QListWidget *m_lsAgeGroups = nullptr;
    QPushButton *m_removeit = nullptr;
    std::array<QCheckBox *, 2> m_opSex{};
    std::array<QCheckBox *, 3> m_opCourse{};
    QLabel *m_status = nullptr;
};
