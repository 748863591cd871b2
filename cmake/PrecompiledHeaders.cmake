# Precompiled headers: the Qt, standard-library and GoogleTest headers that most units include.
# A unit still includes everything it uses itself; configure with -DKORVANE_PRECOMPILED_HEADERS=OFF
# to check that every unit compiles on its own.
option(KORVANE_PRECOMPILED_HEADERS "Precompile the headers most units include" ON)

set(KORVANE_PCH_CORE
  <algorithm> <array> <atomic> <cstdint> <functional> <memory> <mutex> <optional> <span> <string>
  <utility> <vector>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
  <QString> <QStringList> <QVariant>)
set(KORVANE_PCH_GUI ${KORVANE_PCH_CORE}
  <QAction> <QApplication> <QDialog> <QDockWidget> <QIcon> <QKeyEvent> <QLabel> <QLineEdit>
  <QMainWindow> <QMdiArea> <QMdiSubWindow> <QMenu> <QMouseEvent> <QPainter> <QPixmap> <QPointer>
  <QPushButton> <QTimer> <QToolBar> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(KORVANE_PCH_TEST <gtest/gtest.h> <thread> <QTemporaryDir>)

# korvane_precompile(<target> HEADERS <header>...): <target> precompiles its own header set.
# korvane_precompile(<target> REUSE_FROM <other>): <target> shares <other>'s precompiled headers;
# both must be compiled with the same options, which -Winvalid-pch (an error under -Werror) checks.
function(korvane_precompile target)
  cmake_parse_arguments(ARG "" "REUSE_FROM" "HEADERS" ${ARGN})
  if(NOT KORVANE_PRECOMPILED_HEADERS)
    return()
  endif()
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  endif()
endfunction()
