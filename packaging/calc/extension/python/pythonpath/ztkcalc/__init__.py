# ZTK for LibreOffice Calc: the add-in's menu, dialogs and result sheets over the ztk
# engine that this extension carries.
