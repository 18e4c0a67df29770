#include "model/dispatch.h"

#include "model/blocktext.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/paramlist.h"
#include "shell/forms.h"
#include "ui/memo.h"

void Handle_Parameter()
{
    // Stands for the family dispatch and its codecs: until they exist only the
    // readers' common step is done, the notes after the block go to the notes
    // memo, so a set opened and saved again keeps them.
    const BlockText b = BlockText::parse(Form1->TabSheet_parameter->MemoParams->lines()->list());
    ParamList->Memo_Head->lines()->setList(b.header);
}
