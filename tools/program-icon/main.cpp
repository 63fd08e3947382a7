// Writes the program's icon for the desktop's hicolor theme, drawn by the same code as the main
// window's logo:
//   program-icon OUTDIR
// makes OUTDIR/<n>x<n>/apps/goalvane.png for each size the theme lists and
// OUTDIR/scalable/apps/goalvane.svg.

#include "ui/main/ProgramIcon.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: program-icon OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        goalvane::paintProgramIcon(painter, size);
        painter.end();
        if (!out.mkpath(folder) || !image.save(out.filePath(folder + QStringLiteral("/goalvane.png")))) {
            std::fprintf(stderr, "program-icon: cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    // The scalable icon is drawn at 128 pixels, where the lines have the weight the theme's sizes
    // around it show.
    constexpr int kScalableSize = 128;
    const QString folder = QStringLiteral("scalable/apps");
    if (!out.mkpath(folder)) {
        std::fputs("program-icon: cannot write the scalable icon\n", stderr);
        return 1;
    }
    QSvgGenerator svg;
    svg.setFileName(out.filePath(folder + QStringLiteral("/goalvane.svg")));
    svg.setSize(QSize(kScalableSize, kScalableSize));
    svg.setViewBox(QRect(0, 0, kScalableSize, kScalableSize));
    svg.setTitle(QStringLiteral("Goalvane"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fputs("program-icon: cannot write the scalable icon\n", stderr);
        return 1;
    }
    goalvane::paintProgramIcon(painter, kScalableSize);
    return painter.end() ? 0 : 1;
}
