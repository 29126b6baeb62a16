// The objects of the other four forms, made and deleted with the main
// window's window. Each form's folder supplies its pair here when it lands;
// until then the main window holds no object of it.
#include "mainwindow/form1_base.h"

#include "editors/form2.h"
#include "editors/form5.h"
#include "entry/form3.h"
#include "entry/form4.h"

namespace pirol {

Form2* NewForm2() { return new Form2; }
Form3* NewForm3() { return new Form3; }
Form4* NewForm4() { return new Form4; }
Form5* NewForm5() { return new Form5; }

void DeleteForm(Form2* form) { delete form; }
void DeleteForm(Form3* form) { delete form; }
void DeleteForm(Form4* form) { delete form; }
void DeleteForm(Form5* form) { delete form; }

}  // namespace pirol
