#pragma once
// A page whose controls are made from a table of setting bindings; the binder reads and writes
// them through this page's SBControls view.

#include "SettingsBinder.h"

#include <QWidget>

#include <span>
#include <vector>

class SettingsBoundPage : public QWidget, public SBControls {
    Q_OBJECT
public:
    SettingsBoundPage(std::span<const SettingBinding> bindings, const QString& note, QWidget* parent = nullptr);

    std::span<const SettingBinding> Bindings() const { return m_bindings; }

    vq::Variant Value(const QString& control) const override;
    void SetValue(const QString& control, const vq::Variant& value) override;

    // Enables the controls that follow a check box ("Format Decimal Places", the external program).
    void ApplyEnabling();

private:
    QWidget* makeControl(const SettingBinding& binding, QWidget* parent);

    std::span<const SettingBinding> m_bindings;
};

// Fills a set of pages from the store (write false) or stores them, then applies their enabling.
void SettingsBoundPagesReadWrite(const std::vector<SettingsBoundPage*>& pages, bool write, SBOutcome& outcome);

// Places a set of bound controls into an existing page (the boxes of the named-file pages).
class SettingsBoundControls : public SBControls {
public:
    explicit SettingsBoundControls(QWidget* host) : m_host(host) {}
    vq::Variant Value(const QString& control) const override;
    void SetValue(const QString& control, const vq::Variant& value) override;

private:
    QWidget* m_host;
};
