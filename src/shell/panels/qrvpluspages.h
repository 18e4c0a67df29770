#pragma once
// PageControl_qrvplus on TabSheet_qrvplus: two pages that hold the place of the vqe
// sensor's editors until they exist.
class QWidget;

namespace panels {
void buildQrvplusPages(QWidget *sheet);
}
