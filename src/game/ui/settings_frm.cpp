// The Settings window: its tabs and controls, what each control shows of the store, and Apply.
#include "game/ui/settings_frm.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/number_text.h"
#include "game/core/color_settings.h"
#include "game/core/message_boxes.h"
#include "game/core/settings_store.h"
#include "game/core/twips.h"
#include "game/resources/pictures.h"
#include "game/widgets/accessible_controls.h"

namespace tessaly {

namespace {

// An entry of a drop-down list and the number it stands for.
struct ListChoice {
    const char* caption;
    int data;
};
// "CheckForUpdate".
constexpr ListChoice kUpdateChoices[] = {
    {QT_TRANSLATE_NOOP("tessaly::Settings_frm", "Never"), -1},
    {QT_TRANSLATE_NOOP("tessaly::Settings_frm", "Every time"), 0},
    {QT_TRANSLATE_NOOP("tessaly::Settings_frm", "Daily"), 1},
    {QT_TRANSLATE_NOOP("tessaly::Settings_frm", "Weekly"), 2},
    {QT_TRANSLATE_NOOP("tessaly::Settings_frm", "Monthly"), 3}};
constexpr int kNever = -1;

// The height of one penalty row, in twips.
constexpr int kPenaltyRowTwips = 480;
// "Theme".
constexpr ListChoice kThemeChoices[] = {
    {QT_TRANSLATE_NOOP("tessaly::Settings_frm", "Light"), 0},
    {QT_TRANSLATE_NOOP("tessaly::Settings_frm", "Dark"), 1},
    {QT_TRANSLATE_NOOP("tessaly::Settings_frm", "Follow the desktop"), 2}};
constexpr int kLight = 0;
// The height of the Theme choice's row below the Colours tab's swatches.
constexpr int kThemeRowHeight = 450;

// The window is taller than the 5040 by 4880 twips it was made for by the taller of the rows
// added since, Explain a Step's penalty and the Theme choice (each on a tab of its own): the
// tabs' frames end and the buttons stand that much lower.
constexpr int kAddedRowTwips = std::max(kPenaltyRowTwips, kThemeRowHeight);

QFont ArialFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, const QRect& where,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(where);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, const QRect& where) {
    auto* box = new QCheckBox(caption, parent);
    box->setGeometry(where);
    return box;
}

std::string ToStdString(const QString& text) {
    return text.toStdString();
}

// What "Reset to Default" shows for a key: the window's own default where it has one, else the
// default the game uses.
QString ResetText(const settings::Key& key) {
    for (const settings::Key& reset : settings::kResetDefaults) {
        if (std::string_view(reset.name) == key.name) return QString::fromLatin1(reset.defaultText);
    }
    return QString::fromLatin1(key.defaultText);
}

// A number in decimal as the store keeps it: whole numbers without a point, fractions with as
// few digits as read back to the same number, never an exponent (the store's readers take the
// leading decimal number of a text and would stop at one).
QString DecimalText(double value) {
    // A number too long to hold is no number of seconds; its readers would add nothing for it.
    if (!std::isfinite(value) || value == 0) return QStringLiteral("0");
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

// 0x00BBGGRR to and from the colour dialog's colours.
int32_t ToBgr(const QColor& color) {
    return static_cast<int32_t>(static_cast<uint32_t>(color.red()) |
                                (static_cast<uint32_t>(color.green()) << 8) |
                                (static_cast<uint32_t>(color.blue()) << 16));
}

}  // namespace

QString PenaltyText(const QString& boxText) {
    QString compact = boxText;
    compact.remove(QLatin1Char(' '));
    compact.remove(QLatin1Char('\t'));
    return DecimalText(LeadingNumber(ToStdString(compact)));
}

void ShowSettings(QWidget* owner, CellColors& colors) {
    Settings_frm window(owner, colors);
    window.exec();
}

ColorSwatch::ColorSwatch(QWidget* parent) : KeyButton(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    SetColor(0);
}

void ColorSwatch::SetColor(int32_t nColor) {
    m_nColor = nColor;
    setAccessibleDescription(ToQColor(nColor).name());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(nColor));
    setPalette(palette);
}

Settings_frm::Settings_frm(QWidget* owner, CellColors& colors) : QDialog(owner), colors_(colors) {
    setWindowTitle(tr("Settings"));
    // A fixed dialog border with a title only: no system menu, no minimise or maximise box. As
    // a window owned by another it has no taskbar entry, and it opens centred on its owner.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(ArialFont(9.75));

    tabSettings = new QTabBar(this);
    tabSettings->setDrawBase(false);
    tabSettings->setExpanding(false);
    tabSettings->move(Twips(120), Twips(120));
    tabClientArea = new QFrame(this);
    tabClientArea->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);

    CreateTimePenaltiesTab();
    CreateColoursTab();
    CreateOtherTab();
    CreatePlayTab();
    CreateButtons();

    // The strip is as high as its tabs; the client area fills the rest down to the buttons.
    tabSettings->resize(Twips(4800), tabSettings->sizeHint().height());
    const int top = tabSettings->geometry().bottom();
    tabClientArea->setGeometry(Twips(120), top, Twips(4800), Twips(4080 + kAddedRowTwips) - top);
    tabClientArea->lower();
    connect(tabSettings, &QTabBar::currentChanged, this, &Settings_frm::tabSettings_Click,
            Qt::DirectConnection);

    // Every control passes its keys to the window first.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);

    Form_Load();
}

QFrame* Settings_frm::AddTab(const QString& caption) {
    const int tag = static_cast<int>(fraTab.size());
    const int place = tabSettings->addTab(caption);
    tabSettings->setTabData(place, QString::number(tag));
    auto* frame = new QFrame(this);
    frame->hide();
    fraTab.push_back(frame);
    return frame;
}

void Settings_frm::CreateTimePenaltiesTab() {
    QFrame* tab = AddTab(tr("Time Penalties"));
    chkTimePenalties = MakeCheckBox(tab, tr("Time Penalties for help with Puzzles"),
                                    TwipsRect(120, 120, 4440, 300));
    connect(chkTimePenalties, &QCheckBox::toggled, this, &Settings_frm::chkTimePenalties_Click,
            Qt::DirectConnection);

    fraTimePenalties = new QFrame(tab);
    fraTimePenalties->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Five rows as designed, and below them the row of Explain a Step, which grows the frame,
    // the tab and the window by one row's height.
    fraTimePenalties->setGeometry(TwipsRect(120, 540, 4440, 2640 + kPenaltyRowTwips));
    const QString captions[] = {tr("Highlight Errors"),    tr("Show Cell Notes"),
                                tr("Highlight Next Cell"), tr("Solve One Cell"),
                                tr("Solve Puzzle"),        tr("Explain a Step")};
    std::array<QLineEdit*, 6> boxes{};
    for (int row = 0; row < 6; ++row) {
        const int top = 180 + kPenaltyRowTwips * row;
        lblPenalty[row] =
            MakeLabel(fraTimePenalties, captions[row], TwipsRect(180, top, 1980, 330));
        boxes[row] = new QLineEdit(fraTimePenalties);
        boxes[row]->setGeometry(TwipsRect(2220, top, 1020, 330));
        boxes[row]->setAlignment(Qt::AlignRight);
        lblSeconds[row] =
            MakeLabel(fraTimePenalties, tr("Seconds"), TwipsRect(3330, top, 960, 330));
        lblPenalty[row]->setBuddy(boxes[row]);  // which names the box for a screen reader
    }
    txtHighlightErrors = boxes[0];
    txtShowCellNotes = boxes[1];
    txtHighlightNextCell = boxes[2];
    txtSolveOneCell = boxes[3];
    txtSolvePuzzle = boxes[4];
    txtExplainStep = boxes[5];

    using namespace settings;
    BindCheckBox(kTimePenalties, kTimePenaltiesTab, chkTimePenalties);
    BindPenalty(kTimePenaltyHighlightError, txtHighlightErrors);
    BindPenalty(kTimePenaltyShowCellNotes, txtShowCellNotes);
    BindPenalty(kTimePenaltyHighlightNextCell, txtHighlightNextCell);
    BindPenalty(kTimePenaltySolveOneCell, txtSolveOneCell);
    BindPenalty(kTimePenaltySolvePuzzle, txtSolvePuzzle);
    BindPenalty(kTimePenaltyExplainStep, txtExplainStep);
}

void Settings_frm::CreateColoursTab() {
    QFrame* tab = AddTab(tr("Colours"));
    chkShowHighlight =
        MakeCheckBox(tab, tr("Highlight Current Row/Column/Block"), TwipsRect(120, 120, 4440, 300));
    lblNormal = MakeLabel(tab, tr("Nomal"), TwipsRect(2040, 600, 1080, 270), Qt::AlignCenter);
    lblHighlighted =
        MakeLabel(tab, tr("Highlighted"), TwipsRect(3240, 600, 1320, 270), Qt::AlignCenter);

    const QString captions[] = {tr("Cell Background"), tr("Cell Hint"), tr("Cell Error"),
                                tr("Sudoku-X Cell"), tr("Current Cell Border")};
    std::array<ColorSwatch*, 5> normal{};
    std::array<ColorSwatch*, 4> high{};
    for (int row = 0; row < 5; ++row) {
        const int top = 960 + 450 * row;
        lblColorRow[row] = MakeLabel(tab, captions[row], TwipsRect(120, top, 1920, 330));
        normal[row] = new ColorSwatch(tab);
        normal[row]->setGeometry(TwipsRect(2280, top, 600, 330));
        if (row < 4) {
            high[row] = new ColorSwatch(tab);
            high[row]->setGeometry(TwipsRect(3600, top, 600, 330));
        }
    }
    colBackground = normal[0];
    colCellHint = normal[1];
    colError = normal[2];
    colSudokuX = normal[3];
    colCellHighlight = normal[4];
    colHighBackground = high[0];
    colHighCellHint = high[1];
    colHighError = high[2];
    colHighSudokuX = high[3];
    // A screen reader names a swatch by its row and column.
    for (int row = 0; row < 5; ++row) {
        SetAccessibleRole(*normal[row], QAccessible::Button);
        normal[row]->setAccessibleName(tr("%1, normal").arg(captions[row]));
        if (row < 4) {
            SetAccessibleRole(*high[row], QAccessible::Button);
            high[row]->setAccessibleName(tr("%1, highlighted").arg(captions[row]));
        }
    }

    using namespace settings;
    BindCheckBox(kShadeCurrentRanges, kColoursTab, chkShowHighlight);
    BindSwatch(kColorBackground, colBackground);
    BindSwatch(kColorCellHint, colCellHint);
    BindSwatch(kColorError, colError);
    BindSwatch(kColorSudokuX, colSudokuX);
    BindSwatch(kColorHighBackground, colHighBackground);
    BindSwatch(kColorHighCellHint, colHighCellHint);
    BindSwatch(kColorHighError, colHighError);
    BindSwatch(kColorHighSudokuX, colHighSudokuX);
    BindSwatch(kColorCellHighlight, colCellHighlight);

    // Below the swatches: the look they belong to is the light one; the dark one has its own.
    lblTheme = MakeLabel(tab, tr("Theme"), TwipsRect(120, 3210, 1920, 330));
    cboTheme = new QComboBox(tab);  // a drop-down list: no typing
    cboTheme->setGeometry(TwipsRect(2280, 3180, 2280, 390));
    for (const ListChoice& choice : kThemeChoices) {
        cboTheme->addItem(tr(choice.caption), choice.data);
    }
    lblTheme->setBuddy(cboTheme);
    BindList(kTheme, kColoursTab, cboTheme, kLight);
}

void Settings_frm::CreateOtherTab() {
    QFrame* tab = AddTab(tr("Other"));
    lblCheckForUpdates =
        MakeLabel(tab, tr("Automatic Check for Updates"), TwipsRect(120, 180, 4440, 300));
    cboCheckforUpdates = new QComboBox(tab);  // a drop-down list: no typing
    cboCheckforUpdates->setGeometry(TwipsRect(120, 540, 2400, 360));
    lblCheckForUpdates->setBuddy(cboCheckforUpdates);
    for (const ListChoice& choice : kUpdateChoices) {
        cboCheckforUpdates->addItem(tr(choice.caption), choice.data);
    }
    BindList(settings::kCheckForUpdate, kOtherTab, cboCheckforUpdates, kNever);
}

void Settings_frm::CreateButtons() {
    constexpr int kButtonsTop = 4200 + kAddedRowTwips;
    const auto button = [this](const QString& caption, const QRect& where,
                               void (Settings_frm::*handler)()) {
        auto* picture = new QPushButton(this);
        picture->setGeometry(where);
        picture->setFlat(true);
        picture->setAutoDefault(false);
        picture->setIcon(CaptionButtonPicture(where.size(), caption));
        picture->setIconSize(where.size());
        picture->setAccessibleName(caption);
        picture->setToolTip(caption);
        picture->setCursor(Qt::PointingHandCursor);
        connect(picture, &QPushButton::clicked, this, handler, Qt::DirectConnection);
        return picture;
    };
    imgCancel = button(tr("Cancel"), TwipsRect(120, kButtonsTop, 1200, 540),
                       &Settings_frm::imgCancel_Click);
    imgReset = button(tr("Reset to Default"), TwipsRect(1440, kButtonsTop, 2160, 540),
                      &Settings_frm::imgReset_Click);
    imgOk =
        button(tr("Apply"), TwipsRect(3720, kButtonsTop, 1200, 540), &Settings_frm::imgOk_Click);
}

void Settings_frm::BindCheckBox(const settings::Key& key, int32_t tab, QCheckBox* box) {
    bindings_.push_back(
        {key, tab,
         [box](const QString& text) { box->setChecked(LeadingSwitch(ToStdString(text))); },
         [box] { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }});
}

void Settings_frm::BindPenalty(const settings::Key& key, QLineEdit* box) {
    bindings_.push_back({key, kTimePenaltiesTab,
                         // A stored 0100 shows as 100.
                         [box](const QString& text) {
                             box->setText(DecimalText(LeadingNumber(ToStdString(text))));
                         },
                         [box] { return PenaltyText(box->text()); }});
}

void Settings_frm::BindSwatch(const settings::Key& key, ColorSwatch* swatch) {
    connect(
        swatch, &ColorSwatch::Click, this, [this, swatch] { Swatch_Click(*swatch); },
        Qt::DirectConnection);
    bindings_.push_back(
        {key, kColoursTab,
         [swatch](const QString& text) { swatch->SetColor(LeadingInt32(ToStdString(text))); },
         [swatch] { return QString::number(swatch->Color()); }});
}

void Settings_frm::BindList(const settings::Key& key, int32_t tab, QComboBox* list, int fallback) {
    bindings_.push_back({key, tab,
                         [list, fallback](const QString& text) {
                             // A number that matches no entry leaves the fallback selected.
                             list->setCurrentIndex(list->findData(fallback));
                             const double value = LeadingNumber(ToStdString(text));
                             for (int i = 0; i < list->count(); ++i) {
                                 if (list->itemData(i).toInt() == value) list->setCurrentIndex(i);
                             }
                         },
                         [list] { return list->currentData().toString(); }});
}

void Settings_frm::Form_Load() {
    setFixedSize(Twips(5040), Twips(4880 + kAddedRowTwips));
    FillSettings();
    DisplayTab(kTimePenaltiesTab);
}

void Settings_frm::FillSettings() {
    for (const Binding& binding : bindings_) {
        binding.fill(LoadSetting(settings::kSettings, binding.key.name, binding.key.defaultText));
    }
    TimePenaltiesEnabled(chkTimePenalties->isChecked());
}

void Settings_frm::DisplayTab(int32_t nTab) {
    if (nTab < 0 || nTab >= static_cast<int32_t>(fraTab.size())) return;
    QFrame* shown = fraTab[static_cast<std::size_t>(nTab)];
    if (!shown->isHidden()) return;
    for (QFrame* frame : fraTab)
        frame->hide();
    shown->setGeometry(tabClientArea->geometry().adjusted(2, 2, -2, -2));
    shown->show();
    shown->raise();
    // The strip shows the tab whose frame is shown, also when a caller chose it.
    for (int place = 0; place < tabSettings->count(); ++place) {
        if (tabSettings->tabData(place).toString().toInt() == nTab) {
            tabSettings->setCurrentIndex(place);
        }
    }
}

int32_t Settings_frm::SelectedTab() const {
    return tabSettings->tabData(tabSettings->currentIndex()).toString().toInt();
}

void Settings_frm::TimePenaltiesEnabled(bool bEnabled) {
    fraTimePenalties->setEnabled(bEnabled);
    for (QLineEdit* box : {txtHighlightErrors, txtShowCellNotes, txtHighlightNextCell,
                           txtSolveOneCell, txtSolvePuzzle, txtExplainStep}) {
        box->setEnabled(bEnabled);
    }
    for (QLabel* label : lblPenalty)
        label->setEnabled(bEnabled);
    for (QLabel* label : lblSeconds)
        label->setEnabled(bEnabled);
}

int32_t Settings_frm::GetColor(int32_t nCurrentColor) {
    QColorDialog dialog(ToQColor(nCurrentColor), this);
    if (dialog.exec() != QDialog::Accepted) return nCurrentColor;
    const QColor chosen = dialog.selectedColor();
    return chosen.isValid() ? ToBgr(chosen) : nCurrentColor;
}

void Settings_frm::tabSettings_Click() {
    DisplayTab(SelectedTab());
}

void Settings_frm::chkTimePenalties_Click() {
    TimePenaltiesEnabled(chkTimePenalties->isChecked());
}

void Settings_frm::Swatch_Click(ColorSwatch& swatch) {
    swatch.SetColor(GetColor(swatch.Color()));
}

void Settings_frm::imgCancel_Click() {
    reject();
}

void Settings_frm::imgReset_Click() {
    // Only the selected tab goes back to its defaults, and only on screen until Apply.
    const int32_t tab = SelectedTab();
    for (const Binding& binding : bindings_) {
        if (binding.tab == tab) binding.fill(ResetText(binding.key));
    }
}

void Settings_frm::imgOk_Click() {
    ApplySettings();
}

void Settings_frm::ApplySettings() {
    std::vector<std::pair<QString, QString>> values;
    values.reserve(bindings_.size());
    for (const Binding& binding : bindings_) {
        values.emplace_back(QString::fromLatin1(binding.key.name), binding.text());
    }
    if (!StoreSettings(settings::kSettings, values)) {
        // Nothing is lost: the window stays open with the player's values.
        Inform(this, tr("The settings could not be saved."));
        return;
    }
    Inform(this, tr("Some changes may not take effect until you start a new puzzle, or "
                    "restart the application"));
    ReadColorSettings(colors_);
    accept();
}

bool Settings_frm::Form_KeyPress(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ApplySettings();
            return true;
        case Qt::Key_Escape:
            imgCancel_Click();
            return true;
        default:
            return false;
    }
}

void Settings_frm::keyPressEvent(QKeyEvent* event) {
    if (Form_KeyPress(event->key())) return;
    QDialog::keyPressEvent(event);
}

bool Settings_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && Form_KeyPress(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tessaly
