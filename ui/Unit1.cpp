#include "Unit1.h"

namespace Unit1 {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm(L"TForm1") {}

void TForm1::FormCreate(TObject*) {}

void TForm1::Button1Click(TObject*) {}

void TForm1::Button2Click(TObject*) {}

void TForm1::Timer1Timer(TObject*) {}

void TForm1::Button3Click(TObject*) {}

} // namespace Unit1
