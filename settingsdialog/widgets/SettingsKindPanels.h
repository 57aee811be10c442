#pragma once
// The pages under one settings kind (Form Designs, Projects, Templates): the panels of its
// child nodes and the one read and write of all of them that the kind's file page calls when
// a file is loaded for editing or saved.

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

class SettingsKindPanels : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The panel of a child node of this kind; nullptr for a key that is not one.
    virtual QWidget* Panel(const QString& key, QWidget* parent) = 0;
    // Fills every panel from the store (write false) or stores every panel (write true); false
    // when a part of it failed (reported to the error sink).
    virtual bool ReadWrite(bool write) = 0;
    // After a Save that wrote everything: what the pages hold back until then runs now.
    virtual void Saved() {}

    // A node's caption follows the pages (the software page is named after the software).
    std::function<void(const QString& key, const QString& text)> NodeTextChanged;
};

// The panels of the three kinds.
SettingsKindPanels* ProjectPanelsCreate(QObject* parent);
SettingsKindPanels* FormDesignPanelsCreate(QObject* parent);
SettingsKindPanels* TemplatePanelsCreate(QObject* parent);
