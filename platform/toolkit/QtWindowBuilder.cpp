// QtToolkit: building a window and its controls from their definitions.

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/toolkit/QtAccessibility.h"
#include "platform/toolkit/QtLineMenu.h"
#include "platform/toolkit/QtListCells.h"
#include "platform/toolkit/QtText.h"
#include "platform/toolkit/QtToolkitInternals.h"
#include "platform/toolkit/ToolkitRules.h"

namespace cinevora {

namespace {

// The frame the program's windows are laid out for: 3-pixel fixed borders and a 22-pixel caption.
// MainWindow's controls need exactly that client area (its buttons end at x 758 of an outer
// width of 764, its footer at y 604 of 632), and DetailsWindow's edit boxes end at its edges.
constexpr int FRAME_WIDTH = 6;
constexpr int FRAME_HEIGHT = 28;

// The top-level widget of a definition: its title, size, place and background.
ProgramWindow* MakeWindowWidget(const WindowDefinition& definition) {
  auto* widget = new ProgramWindow;
  widget->setObjectName(QString::fromStdString(definition.name));
  widget->setWindowTitle(ToQString(definition.title));
  const QSize client(std::max(definition.outerWidth - FRAME_WIDTH, 0), std::max(definition.outerHeight - FRAME_HEIGHT, 0));
  if (definition.fixedBorder) {
    widget->setFixedSize(client);
  } else {
    widget->resize(client);
  }
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const int left = definition.left == -1 ? screen.x() + (screen.width() - definition.outerWidth) / 2 : definition.left;
  const int top = definition.top == -1 ? screen.y() + (screen.height() - definition.outerHeight) / 2 : definition.top;
  widget->move(left, top);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(definition.background));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
  return widget;
}

// A timer owned by the window's widget; not started yet.
QTimer* MakeTimer(const ControlDefinition& d, QWidget* window) {
  auto* timer = new QTimer(window);
  timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer, &QTimer::timeout, timer, [handler = d.onTimer] { Run(handler); });
  return timer;
}

QWidget* MakeLabel(const ControlDefinition& d) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQString(d.caption));
  label->setStyleSheet(LabelStyle(d));
  return label;
}

QWidget* MakeButton(const ControlDefinition& d) {
  auto* button = new QPushButton(ButtonCaption(d.caption));
  button->setStyleSheet(ButtonStyle(d.buttonColours));
  QObject::connect(button, &QPushButton::clicked, button, [handler = d.onClick] { Run(handler); });
  return button;
}

QWidget* MakePictureBox(const ControlDefinition& d) {
  auto* box = new PictureBox(d.pictureFit, nullptr);
  ApplyFrame(*box, d.border);
  box->SetPicture(d.picture);
  return box;
}

QWidget* MakeListView(const ControlDefinition& d) {
  auto* list = new QTreeWidget;
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setAllColumnsShowFocus(true);
  list->setItemDelegate(new ListCellPainter(list));
  list->setHeaderHidden(!d.headerVisible);
  list->setColumnCount(static_cast<int>(d.columns.size()));
  QStringList headings;
  for (const ListColumn& column : d.columns) headings << ToQString(column.heading);
  list->setHeaderLabels(headings);
  // A width of 0 keeps a column that nobody sees; without these Qt clamps it and stretches the last.
  list->header()->setMinimumSectionSize(0);
  list->header()->setStretchLastSection(false);
  for (int i = 0; i < static_cast<int>(d.columns.size()); ++i) {
    list->header()->setSectionResizeMode(i, QHeaderView::Interactive);
    list->setColumnWidth(i, d.columns[static_cast<std::size_t>(i)].width);
  }
  // Styled once its header is set up: styled before, a header still to be hidden measures its
  // labels, which loads the fonts and the shaper for nothing (a megabyte at start).
  list->setStyleSheet(ListStyle(d.border));
  // As a sheet's background colour would, the list's own colour fills it beneath its border.
  list->setAutoFillBackground(true);
  QObject::connect(list, &QTreeWidget::itemDoubleClicked, list, [handler = d.onDoubleClick] { Run(handler); });
  list->installEventFilter(new ReturnKeyFilter(d.onDoubleClick, list));
  return list;
}

// A one-line or multi-line edit box; `typed` runs whenever its text changes.
template <typename Typed>
QWidget* MakeEditBox(const ControlDefinition& d, Typed typed) {
  if (d.multiLine) {
    auto* edit = new QPlainTextEdit;
    edit->setVerticalScrollBarPolicy(d.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setReadOnly(d.readOnly);
    // Tab leaves the box for the next control, as in a dialog, rather than typing a tab.
    edit->setTabChangesFocus(true);
    edit->setStyleSheet(EditStyle(d, "QPlainTextEdit"));
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, typed);
    if (d.lineActions) AttachLineMenu(*edit, d.lineActions);
    return edit;
  }
  auto* edit = new QLineEdit;
  edit->setReadOnly(d.readOnly);
  edit->setStyleSheet(EditStyle(d, "QLineEdit"));
  QObject::connect(edit, &QLineEdit::textChanged, edit, typed);
  if (d.lineActions) AttachLineMenu(*edit, d.lineActions);
  return edit;
}

}  // namespace

void QtToolkit::BuildWindow(const WindowDefinition& definition) {
  auto window = std::make_unique<Window>();
  ProgramWindow* widget = MakeWindowWidget(definition);
  window->widget = widget;
  window->title = definition.title;
  window->onDestroy = definition.onDestroy;
  widget->closing = [this, name = definition.name] { WindowClosing(name); };
  widget->closesOnEscape = definition.closesOnEscape;
  ApplyAccessibleTexts(*widget, {}, definition.accessibleDescription);
  for (const ControlDefinition& d : definition.controls) window->controls.emplace(d.name, MakeControl(d, widget));
  PlaceControls(*window, definition);
  windows_.emplace(definition.name, std::move(window));
  for (const ControlDefinition& d : definition.controls) {
    if (d.kind == ControlKind::EditBox) SetEditText(definition.name, d.name, d.caption);
  }
}

std::unique_ptr<QtToolkit::Control> QtToolkit::MakeControl(const ControlDefinition& d, QWidget* window) {
  auto c = std::make_unique<Control>();
  c->state = d;
  c->state.timerPeriod = std::max(d.timerPeriod, 0);
  c->textBackgroundColour = d.backgroundColour;
  switch (d.kind) {
    case ControlKind::Timer:
      c->timer = MakeTimer(d, window);
      if (c->state.timerPeriod > 0) {
        c->timer->start(c->state.timerPeriod);
        c->timerStarts = 1;
      }
      break;
    case ControlKind::Label:
      c->widget = MakeLabel(d);
      break;
    case ControlKind::Button:
      c->widget = MakeButton(d);
      break;
    case ControlKind::PictureBox:
      c->widget = MakePictureBox(d);
      break;
    case ControlKind::ListView:
      c->widget = MakeListView(d);
      c->listColours = new ListColours(*c->list());
      c->ApplyListColours();
      break;
    case ControlKind::EditBox:
      c->widget = MakeEditBox(d, [f = c->edit] { f->userEdited |= !f->writing; });
      break;
  }
  return c;
}

void QtToolkit::PlaceControls(const Window& window, const WindowDefinition& definition) {
  // Controls go into the client area or into the picture box named as their parent.
  for (auto& [name, c] : window.controls) {
    if (c->widget == nullptr) continue;
    QWidget* parent = window.widget;
    if (const auto it = window.controls.find(c->state.parent);
        !c->state.parent.empty() && it != window.controls.end() && it->second->state.kind == ControlKind::PictureBox) {
      parent = it->second->widget;
    }
    c->widget->setObjectName(QString::fromStdString(name));
    c->widget->setParent(parent);
    c->widget->setGeometry(c->state.left, c->state.top, c->state.width, c->state.height);
    if (c->state.kind != ControlKind::PictureBox) c->widget->setFont(FontFor(c->state.font));
    c->widget->setVisible(c->state.visible);
    ApplyAccessibleTexts(*c->widget, c->state.accessibleName, c->state.accessibleDescription);
  }
  // Children were created in map order; stack them in definition order, later ones on top.
  for (const ControlDefinition& d : definition.controls) {
    if (QWidget* w = window.controls.at(d.name)->widget) w->raise();
  }
  // Qt chains the focus in the order the widgets got their parents (the map's byte order of the
  // names); Tab must follow the definition's reading order instead.
  const std::vector<std::string> order = TabOrder(definition);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(window.controls.at(order[i - 1])->widget, window.controls.at(order[i])->widget);
  }
}

}  // namespace cinevora
