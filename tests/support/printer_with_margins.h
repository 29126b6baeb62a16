// A PDF printer at 600 dpi on A4 whose printable area keeps margins on all
// four sides, as the print dialog hands over a laser printer.
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <memory>
#include <string>

namespace pirol {

inline std::unique_ptr<QPrinter> PdfPrinterWithMargins(const std::string& pdf, double margin, QPageLayout::Unit unit) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(pdf));
  printer->setResolution(600);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setFullPage(false);
  printer->setPageMargins(QMarginsF(margin, margin, margin, margin), unit);
  return printer;
}

}  // namespace pirol
