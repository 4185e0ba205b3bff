' A report with no window: writes the customers' balances to a PDF.
'
'     cscript //nologo balances.vbs C:\informes\saldos.pdf
Option Explicit

Const Bold = 11, Bold_Cancela = 12
Dim printer, customers, customer, total, path

path = WScript.Arguments(0)
customers = Array( _
    Array("C-001", "Constructora del Norte", CCur(184250.75)), _
    Array("C-002", "Obras Civiles del Centro", CCur(96310.2)), _
    Array("C-003", "Inmobiliaria Los Sauces", CCur(-12500)))

Set printer = CreateObject("VelmoraPrinter.Paginor")
printer.ConfigurarEmpresa "MATERIALES LA VIGA, S.A. DE C.V.", "MVI980312QX7"
printer.Inicializa False, False
printer.ConfigurarDirectoArchivo
printer.Reporte_Nombre "SALDOS DE CLIENTES"
printer.Encabezado "Clave  Cliente                                 Saldo"
printer.Encabezado String(52, "-")

total = CCur(0)
For Each customer In customers
    printer.PrintUSING "\    \ \                            \ ###,###,###.##", customer
    total = total + customer(2)
Next

printer.InsertaCodigo Bold
printer.Prn "Total", 30, 8
printer.PrnNum total, 15, 2, True
printer.InsertaCodigo Bold_Cancela
printer.LF
printer.EndDoc

If Not printer.SAVE_PDF(path) Then WScript.Quit 1
WScript.Echo "Guardado: " & path
