// The objects of the other four forms, made and deleted with the main
// window's window. Each form's folder supplies its pair here when it lands;
// until then the main window holds no object of it.
#include "mainwindow/form1_base.h"

#include "entry/form3.h"
#include "entry/form4.h"

namespace pirol {

Form2* NewForm2() { return nullptr; }
Form3* NewForm3() { return new Form3; }
Form4* NewForm4() { return new Form4; }
Form5* NewForm5() { return nullptr; }

void DeleteForm(Form2*) {}
void DeleteForm(Form3* form) { delete form; }
void DeleteForm(Form4* form) { delete form; }
void DeleteForm(Form5*) {}

}  // namespace pirol
