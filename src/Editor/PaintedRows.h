#pragma once

#include "Editor/RowPicture.h"

#include <QFont>
#include <QImage>
#include <QTimer>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

// The text area's rows as they were last drawn, kept in an image of the area's size. A row whose
// picture has not changed is copied from there instead of being drawn again: a key typed into one
// line draws that line alone, and a second pane whose rows did not change draws none.
//
// A changed row is drawn straight onto the area, so that a page of new rows costs no copy, and
// goes into the image once the event loop is idle; a row that is shown again before then is drawn
// into the image at that paint. A row without text, only filled, is always drawn.
class PaintedRows {
public:
    PaintedRows();
    ~PaintedRows();
    PaintedRows(const PaintedRows&) = delete;
    PaintedRows& operator=(const PaintedRows&) = delete;

    // Fits the image to the area and to the device the painter draws on. The rows are forgotten
    // when the size, the resolution, the pixel format or the faces changed.
    void Fit(QPainter& painter, const QWidget& area, int rowHeight, const QFont (&faces)[RowPicture::Faces]);
    // Shows the picture in the row: draws it with the painter when the row showed another, else
    // leaves it to Show. The picture may be swapped with the one the row had.
    void Draw(QPainter& painter, int row, RowPicture& picture);
    // Copies the rows from first to before end that the image holds onto the painter.
    void Show(QPainter& painter, int first, int end);

private:
    struct Row {
        RowPicture picture;
        bool inImage = false;
    };
    void DrawIntoImage(Row& row);
    void DrawChangedIntoImage();

    QImage m_image;
    QFont m_faces[RowPicture::Faces];
    int m_rowHeight = 0;
    std::vector<Row> m_rows;
    std::unique_ptr<QPainter> m_imagePainter; // on the image while rows are drawn into it
    QTimer m_idle;
};
