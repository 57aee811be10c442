// The command buttons of the Control Design dialog: new, copy, rename, delete, bring to front,
// the Images folder, the caption and font choosers, the colour boxes and the region height.
#include "frmControlEdit.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "Variant.h"
#include "basMisc.h"
#include "basMiscCTFile.h"
#include "basMiscFormDesign.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "clsControls.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "frmControlNew.h"
#include "frmInputBox.h"

#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmControlEdit: ") + QLatin1StringView(procedure); }

constexpr long kMaxRegionHeight = 5000;
constexpr long kDefaultRegionHeight = 1000;

bool isEditable(long type) { return type == ctCheckBox || type == ctMultiLineText || type == ctText; }
QString trueFalse(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

bool frmControlEdit::CE_PeformActionGeneral(int index)
{
    return vq::Trap(label("CE_PeformActionGeneral"), false, [&] {
        switch (index) {
        case 0:
            return commandNewOrCopy(false);
        case 1:
            return commandNewOrCopy(true);
        case 2:
            return commandRename();
        case 3:
            return commandDelete();
        case 4: {
            const QString file = MCImageAdd(this);
            return file.isEmpty() || CE_DFListInitialize(file);
        }
        case 5:
            if (MCImageRemove(m_cboSettings[1]->currentText()))
                return CE_DFListInitialize(QStringLiteral("[None]"));
            return true;
        case 6:
            return CE_CNTextEdit();
        case 7:
            return CE_CNFontSet(true);
        case 8:
            return commandBringToFront();
        case 9:
            return CE_CTResize(false);
        default:
            return false;
        }
    });
}

bool frmControlEdit::commandNewOrCopy(bool copy)
{
    if (copy && !m_selected)
        return false;
    CE_CNSettingsSave(false);
    frmControlNew dialog(this);
    dialog.setActionSendEvent(copy ? frmControlNew::seCopy : frmControlNew::seNew);
    dialog.setContainerType(m_container);
    dialog.setControlName(copy ? m_selected->Name() : QString());
    dialog.setControlType(copy ? m_selected->ControlType() : 0);
    if (dialog.ShowModal() != arOK)
        return true;
    return CE_CNControlNew(dialog.ControlName(), copy ? m_selected->ControlType() : dialog.ControlType(), copy);
}

bool frmControlEdit::commandRename()
{
    if (!m_selected)
        return false;
    frmControlNew dialog(this);
    dialog.setActionSendEvent(frmControlNew::seRename);
    dialog.setContainerType(m_container);
    dialog.setControlName(m_selected->Name());
    dialog.setControlType(m_selected->ControlType());
    if (dialog.ShowModal() != arOK)
        return true;
    if (!m_selected->SetName(dialog.ControlName()))
        return false;
    CE_CNListInitialize(m_selected->Name());
    return MCCNSettingsINISave(m_container);
}

bool frmControlEdit::commandDelete()
{
    if (!m_selected)
        return false;
    if (INIValueGet(122).ToLong() == 1) {
        bool ask = true;
        if (MCMsgBox(QStringLiteral("Delete Control"), QStringLiteral("Do you wish to delete the selected control?"),
                     mbYesNo, this, false, true, &ask) != arYes)
            return true;
        if (!ask)
            INIValueSet(122, vq::Variant(0L));
    }
    const QString key = controlKeyByName(m_selected->Name());
    m_selected.reset(); // the control is gone: nothing left to save
    if (!key.isEmpty()) {
        if (FDServices().ControlRemove)
            FDServices().ControlRemove(key);
        else
            gControls->ControlRemove(key);
    }
    CE_CNListInitialize(QString());
    MCCNSettingsINISave(m_container);
    CE_CNChange(true);
    gProgramState().SettingsKindSaved[0] = true;
    return true;
}

// The stacking order is the order of the region's controls in gControls and in its file, the
// last on top: the control moves to the end of the collection as it is, so no stand-in copy
// can be left behind.
bool frmControlEdit::commandBringToFront()
{
    if (!m_selected)
        return false;
    CE_CNSettingsSave(false);
    const std::shared_ptr<clsControl> control = m_selected;
    const QString key = controlKeyByName(control->Name());
    if (key.isEmpty())
        return false;
    if (isEditable(control->ControlType()))
        control->SetTabOrder(clsControl::Long(CE_CNTabOrderSet(true)));
    if (FDServices().ControlRemove)
        FDServices().ControlRemove(key);
    else
        gControls->ControlRemove(key);
    control->SetObject(nullptr);
    if (gControls->ControlAdd(control).isEmpty())
        return false;
    CE_CNListInitialize(control->Name());
    MCCNSettingsINISave(m_container);
    reloadCanvas();
    CE_CNChange(true);
    return true;
}

bool frmControlEdit::CE_CNControlNew(const QString& name, long type, bool copy)
{
    return vq::TrapOk(label("CE_CNControlNew"), [&] {
        auto control = std::make_shared<clsControl>();
        control->SetName(name);
        control->SetControlType(clsControl::Long(type));
        control->SetContainer(clsControl::Long(m_container));
        if (isEditable(type))
            control->SetTabOrder(clsControl::Long(CE_CNTabOrderSet(true)));
        const clsControl* source = copy ? m_selected.get() : nullptr;
        for (long position = cnName + 1; position <= kCNInfoLast; ++position)
            if (position != cnTabOrder)
                control->InfoSet(position, source ? source->InfoGet(position) : vq::Variant());
        const QStringList font = INIValueGet(123).ToString().split(QLatin1Char(','));
        if (!copy && font.size() >= 6) {
            control->SetFontName(font[0]);
            control->SetFontSize(vq::LeadingNumber(font[1]));
            control->SetFontBold(font[2].trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
            control->SetFontItalic(font[3].trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
            control->SetFontUnderline(font[4].trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
            control->SetFontStrikethrough(font[5].trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
        }
        if (gControls->ControlAdd(control).isEmpty())
            vq::Raise(vq::errInvalidCall);
        CE_CNListInitialize(name);
        CE_CNChange(true);
        MCCNSettingsINISave(m_container);
        CE_FormPeformAction(2);
    });
}

long frmControlEdit::CE_CNTabOrderSet(bool nextForNew)
{
    return vq::Trap(label("CE_CNTabOrderSet"), 0L, [&] {
        long highest = 0;
        const long stored = m_selected ? m_selected->TabOrder() : 0;
        const vq::Variant keys = MCCNListbyContainer(m_container);
        if (keys.IsArray())
            for (const vq::Variant& key : keys.Array().Data()) {
                const std::shared_ptr<clsControl> other = gControls->Control(key.ToString());
                if (!other || !isEditable(other->ControlType()))
                    continue;
                highest = std::max(highest, long(other->TabOrder()));
                if (!nextForNew && m_selected && other->Name() != m_selected->Name() && other->TabOrder() >= stored)
                    other->SetTabOrder(other->TabOrder() + 1);
            }
        return nextForNew ? highest + 1 : stored;
    });
}

bool frmControlEdit::CE_CNTextEdit()
{
    return vq::TrapOk(label("CE_CNTextEdit"), [&] {
        frmInputBox box(this);
        box.setTitle(QStringLiteral("Edit Text"));
        box.setMsg(QStringLiteral("Edit text and press OK when done:"));
        box.setMaxLength(10000);
        box.setMultiLine(m_kind != ctText);
        box.setText(m_txtCaption->toPlainText());
        if (box.ShowModal() == arOK)
            m_txtCaption->setPlainText(box.Text());
    });
}

bool frmControlEdit::CE_CNFontSet(bool ask)
{
    return vq::TrapOk(label("CE_CNFontSet"), [&] {
        if (!ask) {
            if (m_selected)
                m_font = {m_selected->FontName(), m_selected->FontSize(), m_selected->FontBold(),
                          m_selected->FontItalic(), m_selected->FontUnderline(), m_selected->FontStrikethrough()};
            m_txtSettings[5]->setText(fontDescription());
            return;
        }
        QFont font(m_font.Name);
        font.setPointSizeF(m_font.Size > 0 ? m_font.Size : 8);
        font.setBold(m_font.Bold);
        font.setItalic(m_font.Italic);
        font.setUnderline(m_font.Underline);
        font.setStrikeOut(m_font.Strikethrough);
        // The chooser lists the installed families: a stored name it shows through a substitute
        // ("Arial" as Liberation Sans) stays as stored unless the user picked another family.
        const QString shownFamily = QFontInfo(font).family();
        font.setFamily(shownFamily);
        std::int32_t colour = std::int32_t(m_colours[1]);
        if (!Utilix().FontSelect(&font, &colour, this))
            return;
        m_font.Name = font.family().compare(shownFamily, Qt::CaseInsensitive) == 0 && !m_font.Name.isEmpty()
                          ? m_font.Name
                          : font.family();
        m_font.Size = font.pointSizeF();
        m_font.Bold = font.bold();
        m_font.Italic = font.italic();
        m_font.Strikethrough = font.strikeOut();
        m_font.Underline = font.underline();
        INIValueSet(123, vq::Variant(m_font.Name + QLatin1Char(',') + vq::NumberToString(m_font.Size) + QLatin1Char(',') +
                                     trueFalse(m_font.Bold) + QLatin1Char(',') + trueFalse(m_font.Italic) +
                                     QLatin1Char(',') + trueFalse(m_font.Underline) + QLatin1Char(',') +
                                     trueFalse(m_font.Strikethrough)));
        m_txtSettings[5]->setText(fontDescription());
    });
}

bool frmControlEdit::CE_CTResize(bool labelOnly)
{
    return vq::TrapOk(label("CE_CTResize"), [&] {
        const std::shared_ptr<clsControl> region = gControls ? gControls->Control(MCCTGetID(m_container)) : nullptr;
        if (!labelOnly) {
            frmInputBox box(this);
            box.setTitle(QStringLiteral("Resize Container"));
            box.setMsg(QStringLiteral("Enter new size and press OK when done (Max %1):").arg(kMaxRegionHeight));
            box.setMaxLength(4);
            box.setText(region ? QString::number(region->Height()) : QString());
            if (box.ShowModal() != arOK)
                return;
            double number = 0;
            if (!vq::ParseNumber(box.Text(), &number))
                vq::Raise(vq::errTypeMismatch);
            long height = std::lround(number);
            if (height < 0 || height > kMaxRegionHeight)
                height = kDefaultRegionHeight;
            if (MCCTHeightSave(m_container, height)) {
                if (region)
                    region->SetHeight(clsControl::Long(height));
                CE_FormPeformAction(2);
            }
        }
        const std::shared_ptr<clsControl> shown = gControls ? gControls->Control(MCCTGetID(m_container)) : nullptr;
        m_lblHeight->setText(QStringLiteral("CT Height: ") + QString::number(shown ? shown->Height() : 0));
    });
}

bool frmControlEdit::CE_CNColourGet(int index)
{
    return vq::TrapOk(label("CE_CNColourGet"), [&] {
        std::vector<vq::Variant> custom;
        for (long i = 0; i < 16; ++i)
            custom.push_back(vq::Variant(INIValueGet(22, i).ToLong()));
        vq::Variant colours = vq::VArray::FromList(custom);
        const std::int32_t chosen = Utilix().colGetColour(this, std::int32_t(m_colours[std::size_t(index)]), &colours);
        if (chosen == -1)
            return;
        colourShow(index, chosen);
        if (colours.IsArray()) {
            const std::vector<vq::Variant>& values = colours.Array().Data();
            for (std::size_t i = 0; i < values.size() && i < 16; ++i)
                INIValueSet(22, vq::Variant(values[i].ToLong()), long(i));
        }
    });
}
