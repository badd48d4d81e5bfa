#include "input/storage_prompts.h"

#include <string>

#include "input/blank_text.h"
#include "text/answer_reader.h"

namespace veltramond {

void storagePrompts(State& st, Console& con) {
  st.selections.istore = 0;
  con.line("");
  con.prompt("      Is Output Data STORAGE desired? (1=YES) = ");
  const int choice = menuChoice(con.readNumber());
  if (choice != 1) return;

  con.line("      Enter a FILENAME (up to 20 characters) for Output Data storage: ");
  con.line("          -Enter: Filename.xls for storage in a spreadsheet");
  con.line("          -Enter: Filename.doc for storage in a word processor");
  con.line("          -Enter: Filename.txt for storage as a text document");
  con.prompt("           Enter your FILENAME for Output Data Storage: ");
  // The whole 20-column field, leading blanks included.
  const std::string fname = con.readText();
  if (!isBlank(fname)) st.line.storageFileName = fname;
  st.selections.istore = 1;
}

}  // namespace veltramond
