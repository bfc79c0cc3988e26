<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CalendarDate</name>
    <message>
        <source>&quot;%1&quot; is not a date written as YYYY-MM-DD.</source>
        <translation>«%1» no es una fecha escrita como AAAA-MM-DD.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date: months run from 01 to 12.</source>
        <translation>«%1» no es una fecha: los meses van del 01 al 12.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date: its month has no such day.</source>
        <translation>«%1» no es una fecha: ese mes no tiene ese día.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--size needs WIDTHxHEIGHT, for example --size 1280x1024</source>
        <translation>--size necesita ANCHOxALTO, por ejemplo --size 1280x1024</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to 4294967295</source>
        <translation>--seed necesita un número entero de 0 a 4294967295</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>-pt needs a file name, a printer, a driver and a port</source>
        <translation>-pt necesita un nombre de archivo, una impresora, un controlador y un puerto</translation>
    </message>
    <message>
        <source>-p needs a file name</source>
        <translation>-p necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--code cannot go with --daily, --date or --seed</source>
        <translation>--code no puede ir con --daily, --date ni --seed</translation>
    </message>
    <message>
        <source>--daily and --date cannot go with --seed</source>
        <translation>--daily y --date no pueden ir con --seed</translation>
    </message>
    <message>
        <source>--daily and --date play a sample picture and take no PICTURE</source>
        <translation>--daily y --date juegan una imagen de ejemplo y no admiten IMAGEN</translation>
    </message>
    <message>
        <source>--code needs a game code, for example --code 1ABCDEF-GHJKMNP-QRSTVWXY</source>
        <translation>--code necesita un código de partida, por ejemplo --code 1ABCDEF-GHJKMNP-QRSTVWXY</translation>
    </message>
    <message>
        <source>--date needs a day, for example --date 2026-12-24</source>
        <translation>--date necesita un día, por ejemplo --date 2026-12-24</translation>
    </message>
    <message>
        <source>Usage: tamri [OPTION]... [PICTURE]
A picture puzzle: open a picture (JPEG, PNG, WebP, GIF, TIFF or BMP), then drag its
scrambled stripes back.

  --size WxH        make the game area exactly W by H pixels
  --seed N          scramble with the random sequence N, to repeat a game
  --code CODE       play the game of a game code, on PICTURE or the last picture
  --daily           play today&apos;s daily puzzle
  --date YYYY-MM-DD play the daily puzzle of that day
  -p FILE           print the instructions on the default printer and end
  -pt FILE PRINTER DRIVER PORT
                    print the instructions on PRINTER and end
  -Unregister       remove the stored settings (recent files) and end
  --help            show this help and end
  --version         show the version and end

Switches may also be written with a slash (/p, /pt, /Unregister).
</source>
        <translation>Uso: tamri [OPCIÓN]... [IMAGEN]
Un rompecabezas de imágenes: abra una imagen (JPEG, PNG, WebP, GIF, TIFF o BMP) y
arrastre sus franjas revueltas de vuelta a su sitio.

  --size AxH        hace el área de juego exactamente de A por H píxeles
  --seed N          mezcla con la secuencia aleatoria N, para repetir una partida
  --code CÓDIGO     juega la partida de un código de partida, en IMAGEN o la última imagen
  --daily           juega el rompecabezas del día de hoy
  --date AAAA-MM-DD juega el rompecabezas del día de esa fecha
  -p ARCHIVO        imprime las instrucciones en la impresora predeterminada y termina
  -pt ARCHIVO IMPRESORA CONTROLADOR PUERTO
                    imprime las instrucciones en IMPRESORA y termina
  -Unregister       borra los ajustes guardados (archivos recientes) y termina
  --help            muestra esta ayuda y termina
  --version         muestra la versión y termina

Las opciones también se pueden escribir con barra (/p, /pt, /Unregister).
</translation>
    </message>
</context>
<context>
    <name>DailyPuzzle</name>
    <message>
        <source>The first daily puzzle is on %1.</source>
        <translation>El primer rompecabezas del día es el del %1.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>EASY</source>
        <translation>FÁCIL</translation>
    </message>
    <message>
        <source>MED.</source>
        <translation>MEDIO</translation>
    </message>
    <message>
        <source>HARD</source>
        <translation>DIFÍCIL</translation>
    </message>
    <message>
        <source>XTRA</source>
        <translation>XTRA</translation>
    </message>
</context>
<context>
    <name>FileContent</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>it could not be read to its end</source>
        <translation>no se pudo leer hasta el final</translation>
    </message>
</context>
<context>
    <name>GameCode</name>
    <message>
        <source>A game code has no &quot;%1&quot; (character %2).</source>
        <translation>Un código de partida no contiene «%1» (carácter %2).</translation>
    </message>
    <message>
        <source>The game code has %1 letters and digits; a game code has %2.</source>
        <translation>El código de partida tiene %1 letras y cifras; un código de partida tiene %2.</translation>
    </message>
    <message>
        <source>The game code is mistyped: its last character does not match the others.</source>
        <translation>El código de partida está mal escrito: su último carácter no concuerda con los demás.</translation>
    </message>
    <message>
        <source>The game code is of version %1, which this game cannot play.</source>
        <translation>El código de partida es de la versión %1, que este juego no puede jugar.</translation>
    </message>
    <message>
        <source>The game code asks for difficulty %1; the game has 1 to 4.</source>
        <translation>El código de partida pide la dificultad %1; el juego va de 1 a 4.</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>To play, click on File, then on Open, look for your picture and open it.
To print the instructions, press the Ctrl and P keys.
To clear the instructions, press the space bar; to get them back, press F1.
To go to the next or previous page, press Page Down or Page Up.
To quit a game, press the End key. To exit, press the Alt and F4 keys.</source>
        <translation>Para jugar, haga clic en Archivo y luego en Abrir, busque su imagen y ábrala.
Para imprimir las instrucciones, pulse las teclas Ctrl y P.
Para quitar las instrucciones, pulse la barra espaciadora; para volver a verlas, F1.
Para ir a la página siguiente o anterior, pulse Page Down o Page Up.
Para abandonar una partida, pulse End. Para salir, pulse las teclas Alt y F4.</translation>
    </message>
    <message>
        <source>Welcome to TAMRI (Tamriscope). Play with any picture you have: a photo or a picture in JPEG, PNG, WebP, GIF, TIFF or BMP format, on your disk or on any other medium your computer can reach. A photo larger than the screen is first reduced to it, keeping its shape, and a small picture is enlarged. Then the game fits the picture to its game area by dropping or inserting whole rows and columns: the width may change by up to about a third, the height by a little more. A picture whose shape is further from the game area&apos;s, such as a portrait photo, a square or a panorama, is shown whole in the middle over a blurred copy of itself; Picture Shape in the File menu can cut out its centred part instead, or refuse it. The closer the picture is to the game area, the less it is distorted.</source>
        <translation>Bienvenido a TAMRI (Tamriscope). Juegue con cualquier imagen que tenga: una foto o una imagen en formato JPEG, PNG, WebP, GIF, TIFF o BMP, en su disco o en cualquier otro soporte al que llegue su ordenador. Una foto más grande que la pantalla se reduce primero a su tamaño, conservando su forma, y una imagen pequeña se amplía. Después el juego ajusta la imagen a su área de juego quitando o insertando filas y columnas enteras: el ancho puede cambiar hasta en un tercio, aproximadamente, y el alto algo más. Una imagen cuya forma se aleja más de la del área de juego, como una foto vertical, un cuadrado o una panorámica, se muestra entera en el centro sobre una copia difuminada de sí misma; Forma de la imagen, en el menú Archivo, permite recortar en su lugar la parte central o rechazarla. Cuanto más se parezca la imagen al área de juego, menos se deforma.</translation>
    </message>
    <message>
        <source>Select a picture through the File entry of the menu bar, either from the list of recently used files or with Open, or drop it on the window. The picture is shown for about three seconds so that you can remember it, and is then scrambled into a series of diagonal stripes. Drag the stripes, or turn them with the keys of page 2, until the picture is whole again. At the end a gong sounds and your score is shown: the ratio of the least possible number of moves to the moves you actually made, as a percentage, multiplied by the difficulty (easy 1, medium 2, hard 4, xtra 5), with the time the game took and your best for the picture. In XTRA mode the stripes must be shifted back in the reverse of the order the computer used to scramble them: the last stripe first, then the second last, and so on. Sometimes it is obvious which stripe is on top and which is below; sometimes it is hard to tell. Shifting in the wrong order is likely to make the puzzle unsolvable. Sometimes the only way to tell whether a stripe is on top is to move it: a stripe on top vanishes completely once it reaches its correct position, and when that does not happen, back out your moves. Start with simple pictures or patterns, such as the sample pictures that come with the game, to get a feel for it. During or after a game F1 shows these instructions and Ctrl+P prints them. A click on the round button near the bottom right corner (blue, or pink at XTRA) changes the difficulty. During a game the title bar shows the picture&apos;s file name and the difficulty. At the end of a game a summary of your performance is shown; high and low records are shown once 10 games have been played.</source>
        <translation>Elija una imagen desde la entrada Archivo de la barra de menús, de la lista de archivos recientes o con Abrir, o suéltela sobre la ventana. La imagen se muestra unos tres segundos para que pueda recordarla y luego se revuelve en una serie de franjas diagonales. Arrastre las franjas, o gírelas con las teclas de la página 2, hasta que la imagen vuelva a estar entera. Al final suena un gong y aparece su puntuación: la proporción entre el menor número posible de movimientos y los movimientos que realmente hizo, en porcentaje, multiplicada por la dificultad (fácil 1, medio 2, difícil 4, xtra 5), con el tiempo de la partida y su mejor marca para esa imagen. En el modo XTRA las franjas deben devolverse en el orden inverso al que usó el ordenador para revolverlas: primero la última franja, luego la penúltima, y así sucesivamente. A veces es evidente qué franja está encima y cuál debajo; a veces cuesta saberlo. Moverlas en el orden equivocado probablemente dejará el rompecabezas sin solución. A veces la única forma de saber si una franja está encima es moverla: una franja de arriba desaparece por completo en cuanto llega a su posición correcta, y si eso no ocurre, deshaga sus movimientos. Empiece con imágenes o motivos sencillos, como las imágenes de ejemplo que trae el juego, para cogerle el truco. Durante o después de una partida, F1 muestra estas instrucciones y Ctrl+P las imprime. Un clic en el botón redondo cerca de la esquina inferior derecha (azul, o rosa en XTRA) cambia la dificultad. Durante una partida, la barra de título muestra el nombre del archivo de la imagen y la dificultad. Al final de una partida aparece un resumen de su rendimiento; las marcas máxima y mínima se muestran después de 10 partidas.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Sample pictures: the game comes with four sample pictures, Balloons, Lighthouse, Mosaic and Garden, each in six sizes named for the screen they suit (for example balloons-1024x768.bmp): %1. They are installed with the game in share/tamri/samples, where the Open dialog starts.</source>
        <translation>Imágenes de ejemplo: el juego trae cuatro imágenes de ejemplo, Balloons, Lighthouse, Mosaic y Garden, cada una en seis tamaños con el nombre de la pantalla a la que se ajustan (por ejemplo balloons-1024x768.bmp): %1. Se instalan con el juego en share/tamri/samples, donde se abre el diálogo Abrir.</translation>
    </message>
    <message>
        <source>Pick the size nearest your screen.</source>
        <translation>Elija el tamaño más parecido a su pantalla.</translation>
    </message>
    <message>
        <source>Here are some tips for playing with pictures of your own.</source>
        <translation>Estos son algunos consejos para jugar con sus propias imágenes.</translation>
    </message>
    <message>
        <source>Screen size: the game fits the picture you choose to its game area by shrinking or stretching its width and its height, and the more a picture is changed, the worse its quality. For example, on a game area of 1280 by 800 a picture of 960 by 900 must be stretched by 33% in width and shrunk by about 11% in height, which may distort it too much. Use a picture whose shape is closer to the game area&apos;s; any other is shown whole between blurred sides, or cut or refused, as Picture Shape in the File menu says.</source>
        <translation>Tamaño de pantalla: el juego ajusta la imagen elegida a su área de juego encogiendo o estirando su ancho y su alto, y cuanto más se modifica una imagen, peor es su calidad. Por ejemplo, en un área de juego de 1280 por 800, una imagen de 960 por 900 debe estirarse un 33 % a lo ancho y encogerse cerca de un 11 % a lo alto, lo que puede deformarla demasiado. Use una imagen de forma más parecida a la del área de juego; cualquier otra se muestra entera entre bordes difuminados, o se recorta o se rechaza, según indique Forma de la imagen en el menú Archivo.</translation>
    </message>
    <message>
        <source>Format: the game reads JPEG, PNG, WebP, GIF (the first frame), TIFF and every kind of BMP. A photo&apos;s orientation is applied, and transparent parts show white.</source>
        <translation>Formato: el juego lee JPEG, PNG, WebP, GIF (el primer fotograma), TIFF y cualquier tipo de BMP. Se respeta la orientación de las fotos, y las partes transparentes se ven blancas.</translation>
    </message>
    <message>
        <source>Keys: D changes the difficulty on the home page. Without the mouse, the arrow keys move a cell along the stripes, Q and C turn its row stripe up-left and down-right, Z and E turn its column stripe down-left and up-right. Hold P or the right mouse button to see the whole picture. Ctrl+R shows your records; Ctrl+M turns the sound off and on.</source>
        <translation>Teclas: D cambia la dificultad en la página de inicio. Sin ratón, las flechas mueven una celda a lo largo de las franjas, Q y C giran su franja de fila hacia arriba a la izquierda y hacia abajo a la derecha, Z y E giran su franja de columna hacia abajo a la izquierda y hacia arriba a la derecha. Mantenga pulsada P o el botón derecho del ratón para ver la imagen entera. Ctrl+R muestra sus récords; Ctrl+M quita y pone el sonido.</translation>
    </message>
    <message>
        <source>TAMRI is made by the TAMRI developers.
Copyright (C) 2026 the TAMRI developers.
Free software under the GNU General Public License, version 3 or later; see the README.</source>
        <translation>TAMRI lo hacen los desarrolladores de TAMRI.
Copyright (C) 2026 los desarrolladores de TAMRI.
Software libre bajo la GNU General Public License, versión 3 o posterior; consulte el README.</translation>
    </message>
    <message>
        <source>TAMRI, the diamond-stripe picture puzzle, Version %1, is made and maintained by the TAMRI developers, Copyright (C) 2026. You may play, share and change it freely; the README that comes with the game tells the details and where to report a problem.</source>
        <translation>TAMRI, el rompecabezas de imágenes con franjas de rombos, versión %1, lo hacen y mantienen los desarrolladores de TAMRI, Copyright (C) 2026. Puede jugarlo, compartirlo y modificarlo libremente; el README que acompaña al juego explica los detalles y dónde informar de un problema.</translation>
    </message>
    <message>
        <source>TAMRI (C) 2026 the TAMRI developers</source>
        <translation>TAMRI (C) 2026 los desarrolladores de TAMRI</translation>
    </message>
    <message>
        <source>On this screen the game area is %1, which none of the sample sizes fits.</source>
        <translation>En esta pantalla el área de juego mide %1, y no le corresponde ninguno de los tamaños de ejemplo.</translation>
    </message>
    <message>
        <source>On this screen the game area is %1: the %2 samples fit it best.</source>
        <translation>En esta pantalla el área de juego mide %1: los ejemplos de %2 son los que mejor se ajustan.</translation>
    </message>
    <message>
        <source>Stuck? H lights a stripe that is out of place, H again shows which way it turns, and a third H makes the move for you; a solve with such a move sets no best. Ctrl+Z takes back the last move and Ctrl+Shift+Z or Ctrl+Y makes it again. Each counts as a move.</source>
        <translation>¿Atascado? H ilumina una franja que no está en su sitio, otra H muestra hacia dónde gira y una tercera H hace el movimiento por usted; una partida resuelta con un movimiento así no fija ningún récord. Ctrl+Z deshace el último movimiento y Ctrl+Shift+Z o Ctrl+Y lo rehace. Cada uno cuenta como un movimiento.</translation>
    </message>
    <message>
        <source>Controller: %1 changes the difficulty on the home page. The D-pad or the left stick moves a cell along the stripes, %2 and %3 turn its row stripe up-left and down-right, %4 and %5 turn its column stripe down-left and up-right, and the right stick pushed to a diagonal turns that way. Hold %6 to see the whole picture; %7 lights a stripe that is out of place, as H does. %8 opens the controller&apos;s menu and %9 goes back.</source>
        <translation>Mando: %1 cambia la dificultad en la página de inicio. La cruceta o el stick izquierdo mueven una celda a lo largo de las franjas, %2 y %3 giran su franja de fila hacia arriba a la izquierda y hacia abajo a la derecha, %4 y %5 giran su franja de columna hacia abajo a la izquierda y hacia arriba a la derecha, y el stick derecho empujado en diagonal gira en ese sentido. Mantenga pulsado %6 para ver la imagen entera; %7 ilumina una franja fuera de su sitio, como H. %8 abre el menú del mando y %9 vuelve atrás.</translation>
    </message>
    <message>
        <source>To play, press %1, pick a picture with the D-pad and press %1 again.
For the pictures, the instructions and more, press %2.
To clear the instructions, press %3; that menu brings them back.
To go to the next or previous page, press the D-pad right or left.
To quit a game or to exit, choose Give Up This Game or Quit in that menu.</source>
        <translation>Para jugar, pulse %1, elija una imagen con la cruceta y pulse %1 otra vez.
Para las imágenes, las instrucciones y más, pulse %2.
Para quitar las instrucciones, pulse %3; ese menú las trae de vuelta.
Para ir a la página siguiente o anterior, pulse la cruceta a la derecha o a la izquierda.
Para abandonar o salir, elija Abandonar esta partida o Salir en ese menú.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Program Abort: This game will not run unless the screen is at least 800 wide and 600 high.</source>
        <translation>Fin del programa: este juego solo funciona con una pantalla de al menos 800 de ancho y 600 de alto.</translation>
    </message>
    <message>
        <source>Program Abort: The screen size is too big for this program. Try a smaller size.</source>
        <translation>Fin del programa: la pantalla es demasiado grande para este programa. Pruebe con un tamaño menor.</translation>
    </message>
</context>
<context>
    <name>OpenCommand</name>
    <message>
        <source>Cannot open %1:
%2</source>
        <translation>No se puede abrir %1:
%2</translation>
    </message>
    <message>
        <source>%1 is too large for the game. Open a smaller picture, or reduce this one in an image editor.</source>
        <translation>%1 es demasiado grande para el juego. Abra una imagen más pequeña o reduzca esta en un editor de imágenes.</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read, or it is damaged. The game reads %2 pictures: open another one, or save this one again from an image editor.</source>
        <translation>%1 no es una imagen que el juego pueda leer, o está dañada. El juego lee imágenes %2: abra otra o vuelva a guardar esta desde un editor de imágenes.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>No se pudo leer el archivo hasta el final.</translation>
    </message>
</context>
<context>
    <name>PadNames</name>
    <message>
        <source>Cross</source>
        <translation>Equis</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Cruceta arriba</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Cruceta abajo</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Cruceta izquierda</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Cruceta derecha</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Stick izquierdo</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Stick derecho</translation>
    </message>
    <message>
        <source>Game controller</source>
        <translation>Mando</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>The controller was disconnected. Press any key or button, or click, to go on.</source>
        <translation>El mando se ha desconectado. Pulse cualquier tecla o botón, o haga clic, para seguir.</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>Unexpected file format.</source>
        <translation>Formato de archivo inesperado.</translation>
    </message>
    <message>
        <source>This picture is too large to open: its file declares %1 x %2 pixels, %3</source>
        <translation>Esta imagen es demasiado grande para abrirla: su archivo declara %1 x %2 píxeles, %3</translation>
    </message>
    <message>
        <source>The picture&apos;s header gives it no size.</source>
        <translation>La cabecera de la imagen no indica ningún tamaño.</translation>
    </message>
    <message>
        <source>more than the %1 megapixels the game reads.</source>
        <translation>más de los %1 megapíxeles que lee el juego.</translation>
    </message>
    <message>
        <source>more than the %1 MB a picture may take to decode.</source>
        <translation>más de los %1 MB que puede ocupar una imagen al decodificarse.</translation>
    </message>
    <message>
        <source>The picture in it is damaged or incomplete.</source>
        <translation>La imagen que contiene está dañada o incompleta.</translation>
    </message>
    <message>
        <source>The file ends before the picture does.</source>
        <translation>El archivo termina antes que la imagen.</translation>
    </message>
    <message>
        <source>There is not enough memory for this screen size.</source>
        <translation>No hay memoria suficiente para este tamaño de pantalla.</translation>
    </message>
    <message>
        <source>The picture could not be fitted.</source>
        <translation>No se pudo ajustar la imagen.</translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>TAMRI Version %1 - Run on: %2</source>
        <translation>TAMRI versión %1 - Ejecutado el: %2</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>%1 damaged recent-file entries in %2 were left out.</source>
        <translation>Se omitieron %1 entradas dañadas de archivos recientes en %2.</translation>
    </message>
    <message>
        <source>the recent-file list could not be saved in %1.</source>
        <translation>no se pudo guardar la lista de archivos recientes en %1.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>&quot;%1&quot; is not a count</source>
        <translation>«%1» no es una cantidad</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 no es un objeto</translation>
    </message>
    <message>
        <source>more games solved than played</source>
        <translation>más partidas resueltas que jugadas</translation>
    </message>
    <message>
        <source>&quot;solvedWithoutPeek&quot; is not true or false</source>
        <translation>«solvedWithoutPeek» no es true ni false</translation>
    </message>
    <message>
        <source>a picture has no path</source>
        <translation>una imagen no tiene ruta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a difficulty</source>
        <translation>«%1» no es una dificultad</translation>
    </message>
    <message>
        <source>a difficulty</source>
        <translation>una dificultad</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <translation>no es JSON: %1</translation>
    </message>
    <message>
        <source>the file is not a JSON object</source>
        <translation>el archivo no es un objeto JSON</translation>
    </message>
    <message>
        <source>format version %1, not %2</source>
        <translation>versión de formato %1, no %2</translation>
    </message>
    <message>
        <source>no format version</source>
        <translation>sin versión de formato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture&apos;s hash</source>
        <translation>«%1» no es el hash de una imagen</translation>
    </message>
    <message>
        <source>a picture</source>
        <translation>una imagen</translation>
    </message>
    <message>
        <source>more games helped than solved</source>
        <translation>más partidas con ayuda que resueltas</translation>
    </message>
    <message>
        <source>&quot;helped&quot; of a day is not true or false</source>
        <translation>«helped» de un día no es true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>a day&apos;s result</source>
        <translation>un resultado del día</translation>
    </message>
    <message>
        <source>more games from another picture&apos;s code than played</source>
        <translation>más partidas con el código de otra imagen que jugadas</translation>
    </message>
</context>
<context>
    <name>RecordsStore</name>
    <message>
        <source>another copy of the game holds %1</source>
        <translation>otra copia del juego tiene %1</translation>
    </message>
    <message>
        <source>%1 could not be made: permission denied</source>
        <translation>no se pudo crear %1: permiso denegado</translation>
    </message>
    <message>
        <source>%1 could not be made</source>
        <translation>no se pudo crear %1</translation>
    </message>
    <message>
        <source>there is no folder for the game&apos;s data</source>
        <translation>no hay carpeta para los datos del juego</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>the records file %1 could not be read (%2); it was moved to %3 and %4.</source>
        <translation>no se pudo leer el archivo de récords %1 (%2); se movió a %3 y %4.</translation>
    </message>
    <message>
        <source>the records this game holds were written in its place</source>
        <translation>en su lugar se escribieron los récords que guarda esta partida</translation>
    </message>
    <message>
        <source>the game starts with empty records</source>
        <translation>el juego empieza con los récords vacíos</translation>
    </message>
    <message>
        <source>the records file %1 could not be read (%2) nor moved aside; it is left as it is and this game&apos;s records are kept in memory only.</source>
        <translation>el archivo de récords %1 no se pudo leer (%2) ni apartar; se deja como está y los récords de esta partida se guardan solo en memoria.</translation>
    </message>
    <message>
        <source>the records could not be saved to %1 (%2); they are kept in memory while the game runs and saved after a later game if the file can be written then.</source>
        <translation>no se pudieron guardar los récords en %1 (%2); se conservan en memoria mientras el juego sigue abierto y se guardarán tras una partida posterior si entonces se puede escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>RefusalDetails</name>
    <message>
        <source>Turn on Crop to Fit to cut the picture to the shape of the game and play it.</source>
        <translation>Active Recortar para ajustar para cortar la imagen a la forma del juego y jugarla.</translation>
    </message>
    <message>
        <source>%1: the game reads %2 pictures, named %3. Rename the file if it is one of them.</source>
        <translation>%1: el juego lee imágenes %2, con nombres %3. Cambie el nombre del archivo si es una de ellas.</translation>
    </message>
    <message>
        <source>%1: this game area takes pictures from %2 to %3; larger photos of its shape are reduced to it.</source>
        <translation>%1: esta área de juego admite imágenes de %2 a %3; las fotos más grandes de su forma se reducen a ella.</translation>
    </message>
    <message>
        <source>%1: this game area takes pictures from %2 to %3; smaller ones are never enlarged.</source>
        <translation>%1: esta área de juego admite imágenes de %2 a %3; las más pequeñas nunca se amplían.</translation>
    </message>
    <message>
        <source>Page 2 names the sample size that fits.</source>
        <translation>La página 2 indica el tamaño de ejemplo adecuado.</translation>
    </message>
    <message>
        <source>%1: a picture needs at least %2 pixels on each side to be played.</source>
        <translation>%1: una imagen necesita al menos %2 píxeles por lado para jugarse.</translation>
    </message>
    <message>
        <source>%1: open a picture within those sizes, or reduce this one in an image editor.</source>
        <translation>%1: abra una imagen dentro de esos tamaños o reduzca esta en un editor de imágenes.</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Daily Puzzle %1</source>
        <translation>Rompecabezas del día %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: gave up after %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1: abandonado tras %n movimiento (mínimo %2) en %3</numerusform>
            <numerusform>%1: abandonado tras %n movimientos (mínimo %2) en %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: solved with help in %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1: resuelto con ayuda en %n movimiento (mínimo %2) en %3</numerusform>
            <numerusform>%1: resuelto con ayuda en %n movimientos (mínimo %2) en %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: solved in %n move(s) (least %2) in %3</source>
        <translation>
            <numerusform>%1: resuelto en %n movimiento (mínimo %2) en %3</numerusform>
            <numerusform>%1: resuelto en %n movimientos (mínimo %2) en %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Peeks: %1. Hints: %2.</source>
        <translation>Vistazos: %1. Pistas: %2.</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Código de partida: %1</translation>
    </message>
</context>
<context>
    <name>SavedGameJson</name>
    <message>
        <source>%1 is out of range</source>
        <translation>%1 está fuera de rango</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 no es un objeto</translation>
    </message>
    <message>
        <source>%1 is not a list of %2 numbers</source>
        <translation>%1 no es una lista de %2 números</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>it is not of version %1</source>
        <translation>no es de la versión %1</translation>
    </message>
    <message>
        <source>the picture has no path</source>
        <translation>la imagen no tiene ruta</translation>
    </message>
    <message>
        <source>the picture&apos;s hash is not a SHA-256</source>
        <translation>el hash de la imagen no es un SHA-256</translation>
    </message>
    <message>
        <source>the picture&apos;s shape is not one of the game&apos;s</source>
        <translation>la forma de la imagen no es una de las del juego</translation>
    </message>
    <message>
        <source>&quot;phase&quot; is neither preview nor play</source>
        <translation>«phase» no es ni preview ni play</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not true or false</source>
        <translation>«shown» no es ni true ni false</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 no es un número entero</translation>
    </message>
    <message>
        <source>%1 is not a list of moves</source>
        <translation>%1 no es una lista de movimientos</translation>
    </message>
    <message>
        <source>&quot;stripe&quot; is neither row nor column</source>
        <translation>«stripe» no es ni row ni column</translation>
    </message>
    <message>
        <source>&quot;firstLook&quot; is neither scrambled, rowsFirst nor columnsFirst</source>
        <translation>«firstLook» no es ni scrambled, ni rowsFirst ni columnsFirst</translation>
    </message>
    <message>
        <source>&quot;fingerprint&quot; is not 16 hexadecimal digits</source>
        <translation>«fingerprint» no son 16 cifras hexadecimales</translation>
    </message>
    <message>
        <source>&quot;daily&quot; is not a date</source>
        <translation>«daily» no es una fecha</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>«%1» no es true ni false</translation>
    </message>
</context>
<context>
    <name>SavedGameStore</name>
    <message>
        <source>The saved game %1 could not be read (%2) nor moved aside.</source>
        <translation>No se pudo leer la partida guardada %1 (%2) ni apartarla.</translation>
    </message>
    <message>
        <source>The saved game %1 could not be read (%2); it was moved to %3.</source>
        <translation>No se pudo leer la partida guardada %1 (%2); se movió a %3.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>no se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>the game in progress could not be saved to %1 (%2); it is saved after a later move if the file can be written then.</source>
        <translation>no se pudo guardar la partida en curso en %1 (%2); se guardará tras una jugada posterior si entonces se puede escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>ScreenDescription</name>
    <message>
        <source>page %1 of 2</source>
        <translation>página %1 de 2</translation>
    </message>
    <message>
        <source>TAMRI: picture refused</source>
        <translation>TAMRI: imagen rechazada</translation>
    </message>
    <message>
        <source>The picture cannot be played on this screen; the message at the bottom says why. Open another picture with Control O, or press Escape for the home page.</source>
        <translation>La imagen no se puede jugar en esta pantalla; el mensaje de abajo explica por qué. Abra otra imagen con Control O o pulse Escape para ir a la página de inicio.</translation>
    </message>
    <message>
        <source>TAMRI: preview</source>
        <translation>TAMRI: vista previa</translation>
    </message>
    <message>
        <source>The new picture is shown whole for three seconds; then its stripes are scrambled.</source>
        <translation>La nueva imagen se muestra entera durante tres segundos; después se revuelven sus franjas.</translation>
    </message>
    <message>
        <source>TAMRI: instructions, %1, during a game</source>
        <translation>TAMRI: instrucciones, %1, durante una partida</translation>
    </message>
    <message>
        <source>Page Down or Page Up turns the page; Space goes back to the game.</source>
        <translation>Page Down o Page Up pasan de página; Espacio vuelve a la partida.</translation>
    </message>
    <message>
        <source>TAMRI: home page, %1, difficulty %2</source>
        <translation>TAMRI: página de inicio, %1, dificultad %2</translation>
    </message>
    <message>
        <source>Page Down or Page Up turns the page. D changes the difficulty. Control O opens a picture.</source>
        <translation>Page Down o Page Up pasan de página. D cambia la dificultad. Control O abre una imagen.</translation>
    </message>
    <message numerus="yes">
        <source>TAMRI: playing at %1, %n move(s)</source>
        <translation>
            <numerusform>TAMRI: jugando en %1, %n movimiento</numerusform>
            <numerusform>TAMRI: jugando en %1, %n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole picture is shown while the look key or the right button is held.</source>
        <translation>La imagen entera se muestra mientras se mantiene pulsada la tecla de vistazo o el botón derecho.</translation>
    </message>
    <message>
        <source>Put the picture back by turning its stripes: the arrow keys move the cell, Q, E, Z and C turn its stripes, P held shows the whole picture, End gives up.</source>
        <translation>Recomponga la imagen girando sus franjas: las flechas mueven la celda, Q, E, Z y C giran sus franjas, P pulsada muestra la imagen entera, End abandona.</translation>
    </message>
    <message>
        <source>TAMRI: game over, %1</source>
        <translation>TAMRI: partida terminada, %1</translation>
    </message>
    <message>
        <source>F2 shows the summary again; F1 shows the home page; Control O opens a picture.</source>
        <translation>F2 vuelve a mostrar el resumen; F1 muestra la página de inicio; Control O abre una imagen.</translation>
    </message>
    <message>
        <source>F1 shows the home page; Control O opens a picture.</source>
        <translation>F1 muestra la página de inicio; Control O abre una imagen.</translation>
    </message>
    <message>
        <source>toward the upper left (Q)</source>
        <translation>hacia arriba a la izquierda (Q)</translation>
    </message>
    <message>
        <source>toward the lower right (C)</source>
        <translation>hacia abajo a la derecha (C)</translation>
    </message>
    <message>
        <source>toward the lower left (Z)</source>
        <translation>hacia abajo a la izquierda (Z)</translation>
    </message>
    <message>
        <source>toward the upper right (E)</source>
        <translation>hacia arriba a la derecha (E)</translation>
    </message>
    <message>
        <source>Hint: the lit stripe is out of place. H again shows which way it turns.</source>
        <translation>Pista: la franja iluminada no está en su sitio. Otra H muestra hacia dónde gira.</translation>
    </message>
    <message>
        <source>Hint: the lit stripe turns %1. H again makes the move.</source>
        <translation>Pista: la franja iluminada gira %1. Otra H hace el movimiento.</translation>
    </message>
    <message>
        <source>, hint level %1</source>
        <translation>, pista de nivel %1</translation>
    </message>
    <message>
        <source>TAMRI: paused</source>
        <translation>TAMRI: en pausa</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings file %1 could not be read; it was moved to %2 and the game starts with an empty recent-file list.</source>
        <translation>no se pudo leer el archivo de ajustes %1; se movió a %2 y el juego empieza con la lista de archivos recientes vacía.</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read; the game starts with an empty recent-file list.</source>
        <translation>no se pudo leer el archivo de ajustes %1; el juego empieza con la lista de archivos recientes vacía.</translation>
    </message>
</context>
<context>
    <name>ShellCommands</name>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Se han quitado las entradas del registro del sistema y se ha borrado el archivo INI (si lo había).</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>No se quitaron todas las entradas del registro del sistema (o el archivo INI).</translation>
    </message>
    <message>
        <source>no printer is installed, so nothing was printed.</source>
        <translation>no hay ninguna impresora instalada, así que no se imprimió nada.</translation>
    </message>
    <message>
        <source>there is no printer named &apos;%1&apos;, so nothing was printed.</source>
        <translation>no hay ninguna impresora llamada «%1», así que no se imprimió nada.</translation>
    </message>
    <message>
        <source>the printer &apos;%1&apos; could not be started.</source>
        <translation>no se pudo poner en marcha la impresora «%1».</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>DONE!</source>
        <translation>¡HECHO!</translation>
    </message>
    <message>
        <source>QUIT!</source>
        <translation>¡ABANDONO!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n Points Per Minute Is A New Record For You!</source>
        <translation>
            <numerusform>¡%n punto por minuto es un nuevo récord para usted!</numerusform>
            <numerusform>¡%n puntos por minuto es un nuevo récord para usted!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Points Per Minute Is A New Low For You</source>
        <translation>
            <numerusform>%n punto por minuto es su nueva marca más baja</numerusform>
            <numerusform>%n puntos por minuto es su nueva marca más baja</numerusform>
        </translation>
    </message>
    <message>
        <source>Your High Record Is: %1 And Your Low Record Is: %2</source>
        <translation>Su marca más alta: %1 y su marca más baja: %2</translation>
    </message>
    <message>
        <source>Up from: %1</source>
        <translation>Sube desde: %1</translation>
    </message>
    <message>
        <source>Down from: %1</source>
        <translation>Baja desde: %1</translation>
    </message>
    <message>
        <source>Same as before </source>
        <translation>Igual que antes</translation>
    </message>
    <message numerus="yes">
        <source>You Have Been On For: %n Minute(s)</source>
        <translation>
            <numerusform>Lleva jugando: %n minuto</numerusform>
            <numerusform>Lleva jugando: %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You Have Played: %n Game(s)</source>
        <translation>
            <numerusform>Ha jugado: %n partida</numerusform>
            <numerusform>Ha jugado: %n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Your Cumulative Score Is: %1</source>
        <translation>Su puntuación acumulada: %1</translation>
    </message>
    <message numerus="yes">
        <source>Your Performance Is: %n Points Per Minute</source>
        <translation>
            <numerusform>Su rendimiento: %n punto por minuto</numerusform>
            <numerusform>Su rendimiento: %n puntos por minuto</numerusform>
        </translation>
    </message>
    <message>
        <source>After you exit this box, you can select the same picture or another one and then continue playing, or, if you wish to change the difficulty, press F1 and return to the home page so you can do that, or, press F2 to look at this box again.</source>
        <translation>Al cerrar este cuadro puede elegir la misma imagen u otra y seguir jugando; si quiere cambiar la dificultad, pulse F1 y vuelva a la página de inicio para hacerlo; o pulse F2 para ver este cuadro de nuevo.</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Looks At The Picture: %1</source>
        <translation>Vistazos a la imagen: %1</translation>
    </message>
    <message>
        <source>Not Solved Yet</source>
        <translation>Aún sin resolver</translation>
    </message>
    <message numerus="yes">
        <source>%n Points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Best For This Picture At %1: %2</source>
        <translation>Mejor marca de esta imagen en %1: %2</translation>
    </message>
    <message>
        <source>Hints Used: %1</source>
        <translation>Pistas usadas: %1</translation>
    </message>
    <message>
        <source>Solved With Help: No Best Is Set</source>
        <translation>Resuelta con ayuda: no fija récord</translation>
    </message>
    <message>
        <source>None Without Help Yet</source>
        <translation>Aún ninguno sin ayuda</translation>
    </message>
</context>
<context>
    <name>TitleText</name>
    <message>
        <source>%1 -- %2 -- Version %3</source>
        <translation>%1 -- %2 -- Versión %3</translation>
    </message>
    <message>
        <source>Daily Puzzle %1</source>
        <translation>Rompecabezas del día %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &apos;tamri --help&apos; for more information.</source>
        <translation>Pruebe «tamri --help» para más información.</translation>
    </message>
</context>
<context>
    <name>tamri::CAboutDlg</name>
    <message>
        <source>TAMRI Version %1</source>
        <translation>TAMRI versión %1</translation>
    </message>
    <message>
        <source>To view the instructions or to change the difficulty,  press F1. To print the instructions, press Ctrl and P. To quit a game, press the End key. To exit, press Alt and F4. </source>
        <translation>Para ver las instrucciones o cambiar la dificultad, pulse F1. Para imprimir las instrucciones, pulse Ctrl y P. Para abandonar una partida, pulse la tecla End. Para salir, pulse Alt y F4.</translation>
    </message>
    <message>
        <source>Release %1. TAMRI is free software: you may share and change it under the GNU General Public License, version 3 or (at your option) any later version. It comes with no warranty.</source>
        <translation>Edición %1. TAMRI es software libre: puede compartirlo y modificarlo según la GNU General Public License, versión 3 o (a su elección) cualquier versión posterior. Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>About TAMRI</source>
        <translation>Acerca de TAMRI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tamri::CMainFrame</name>
    <message>
        <source>TAMRI - Untitled</source>
        <translation>TAMRI - Sin título</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Records...	Ctrl+R</source>
        <translation>&amp;Récords...	Ctrl+R</translation>
    </message>
    <message>
        <source>Picture S&amp;hape</source>
        <translation>&amp;Forma de la imagen</translation>
    </message>
    <message>
        <source>Show &amp;Whole</source>
        <translation>&amp;Mostrar entera</translation>
    </message>
    <message>
        <source>&amp;Crop to Fit</source>
        <translation>&amp;Recortar para ajustar</translation>
    </message>
    <message>
        <source>&amp;Only Pictures That Fit</source>
        <translation>&amp;Solo imágenes que encajen</translation>
    </message>
    <message>
        <source>&amp;Sound	Ctrl+M</source>
        <translation>Soni&amp;do	Ctrl+M</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About TAMRI...</source>
        <translation>&amp;Acerca de TAMRI...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The instructions could not be printed.</source>
        <translation>No se pudieron imprimir las instrucciones.</translation>
    </message>
    <message>
        <source>&amp;Full Screen	F11</source>
        <translation>&amp;Pantalla completa	F11</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 is gone or cannot be read.</source>
        <translation>No se puede reanudar la partida guardada: %1 ya no existe o no se puede leer.</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 has changed.</source>
        <translation>No se puede reanudar la partida guardada: %1 ha cambiado.</translation>
    </message>
    <message>
        <source>The saved game could not be resumed: %1 can no longer be played.</source>
        <translation>No se puede reanudar la partida guardada: %1 ya no se puede jugar.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Hint	H</source>
        <translation>&amp;Pista	H</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Shift+Z</source>
        <translation>&amp;Rehacer	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Copy Game Code	Ctrl+Shift+C</source>
        <translation>&amp;Copiar código de partida	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Play a Code...	Ctrl+Shift+V</source>
        <translation>&amp;Jugar un código...	Ctrl+Shift+V</translation>
    </message>
    <message>
        <source>&amp;Daily Puzzle	Ctrl+D</source>
        <translation>R&amp;ompecabezas del día	Ctrl+D</translation>
    </message>
    <message>
        <source>This game code was made for another picture: the game is dealt on yours, and the records mark it.</source>
        <translation>Este código de partida se hizo para otra imagen: la partida se reparte en la suya y los récords lo anotan.</translation>
    </message>
    <message>
        <source>There is no game to copy the code of yet: open a picture first.</source>
        <translation>Todavía no hay ninguna partida cuyo código copiar: abra primero una imagen.</translation>
    </message>
    <message>
        <source>The game code %1 is on the clipboard.</source>
        <translation>El código de partida %1 está en el portapapeles.</translation>
    </message>
    <message>
        <source>Play a Code</source>
        <translation>Jugar un código</translation>
    </message>
    <message>
        <source>The game code, as it was passed on to you:</source>
        <translation>El código de partida, tal como se lo pasaron:</translation>
    </message>
    <message>
        <source>The daily puzzle&apos;s picture is not there for this game area: the sample pictures are missing, or the window is too small for all of them.</source>
        <translation>La imagen del rompecabezas del día no está disponible para esta área de juego: faltan las imágenes de ejemplo o la ventana es demasiado pequeña para todas.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Apariencia</translation>
    </message>
    <message>
        <source>Follow the &amp;Desktop</source>
        <translation>Como el &amp;escritorio</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Alto co&amp;ntraste</translation>
    </message>
    <message>
        <source>Choose a Pict&amp;ure...</source>
        <translation>&amp;Elegir una imagen...</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Give Up This Game</source>
        <translation>Abandonar esta partida</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>tamri::CSummaryDlg</name>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Puts a short text of this game&apos;s result and its game code on the clipboard, to share.</source>
        <translation>Copia al portapapeles un texto breve con el resultado de esta partida y su código de partida, para compartirlo.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>tamri::CTAMRIView</name>
    <message>
        <source>The file you selected does not have the .bmp extension. Select a file with the correct extension and try again.</source>
        <translation>El archivo elegido no tiene la extensión .bmp. Elija un archivo con la extensión correcta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The image you want is too big. Select a smaller image or set your display to a larger size and try again.</source>
        <translation>La imagen que quiere es demasiado grande. Elija una más pequeña o ponga la pantalla a un tamaño mayor y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The image you want is too small. Select a bigger image or set your display to a smaller size and try again.</source>
        <translation>La imagen que quiere es demasiado pequeña. Elija una más grande o ponga la pantalla a un tamaño menor y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>This picture&apos;s size is outside what the game reads: 50 to 4800 pixels wide and 40 to 4000 high.</source>
        <translation>El tamaño de esta imagen está fuera de lo que lee el juego: de 50 a 4800 píxeles de ancho y de 40 a 4000 de alto.</translation>
    </message>
    <message>
        <source>TAMRI: window too small</source>
        <translation>TAMRI: ventana demasiado pequeña</translation>
    </message>
    <message>
        <source>The window is too small for the game. Make it larger to go on playing.</source>
        <translation>La ventana es demasiado pequeña para el juego. Agrándela para seguir jugando.</translation>
    </message>
    <message>
        <source>, resumed</source>
        <translation>, reanudada</translation>
    </message>
    <message>
        <source>The game was resumed where it was left. </source>
        <translation>La partida se ha reanudado donde se dejó. </translation>
    </message>
</context>
<context>
    <name>tamri::PictureChooser</name>
    <message>
        <source>Choose a Picture</source>
        <translation>Elegir una imagen</translation>
    </message>
</context>
<context>
    <name>tamri::RecordsWindow</name>
    <message>
        <source>%1: %2 played, %3 solved</source>
        <translation>%1: %2 jugadas, %3 resueltas</translation>
    </message>
    <message>
        <source>, once without a peek</source>
        <translation>, alguna vez sin vistazo</translation>
    </message>
    <message>
        <source>, always with a peek</source>
        <translation>, siempre con vistazo</translation>
    </message>
    <message>
        <source>No games recorded yet.</source>
        <translation>Aún no hay partidas registradas.</translation>
    </message>
    <message>
        <source>Games played: %1     Solved: %2     Time played: %3</source>
        <translation>Partidas jugadas: %1     Resueltas: %2     Tiempo de juego: %3</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resueltas</translation>
    </message>
    <message>
        <source>%1
score</source>
        <translation>%1
puntos</translation>
    </message>
    <message>
        <source>%1
moves</source>
        <translation>%1
movim.</translation>
    </message>
    <message>
        <source>%1
time</source>
        <translation>%1
tiempo</translation>
    </message>
    <message>
        <source>TAMRI Records</source>
        <translation>Récords de TAMRI</translation>
    </message>
    <message>
        <source>Records per picture</source>
        <translation>Récords por imagen</translation>
    </message>
    <message>
        <source>A score in bold: solved at least once without a peek at that difficulty.</source>
        <translation>Puntuación en negrita: resuelta al menos una vez sin vistazo en esa dificultad.</translation>
    </message>
    <message>
        <source>Clear Records...</source>
        <translation>Borrar récords...</translation>
    </message>
    <message>
        <source>Clear all records?

The bests of every picture and the lifetime totals are deleted for good.</source>
        <translation>¿Borrar todos los récords?

Las mejores marcas de cada imagen y los totales de siempre se eliminan para siempre.</translation>
    </message>
    <message>
        <source>, %1 helped</source>
        <translation>, %1 con ayuda</translation>
    </message>
    <message>
        <source>, always with a peek or a hint&apos;s move</source>
        <translation>, siempre con vistazo o con un movimiento de una pista</translation>
    </message>
    <message>
        <source>Helped: %1     Hints used: %2</source>
        <translation>Con ayuda: %1     Pistas usadas: %2</translation>
    </message>
    <message>
        <source>Helped</source>
        <translation>Con ayuda</translation>
    </message>
    <message>
        <source>Helped: solved with a move a hint made. Such a solve counts as solved, but sets no best and no bold score.</source>
        <translation>Con ayuda: resuelta con un movimiento hecho por una pista. Cuenta como resuelta, pero no fija ningún récord ni puntuación en negrita.</translation>
    </message>
    <message>
        <source>Played from another picture&apos;s code: %1</source>
        <translation>Jugadas con el código de otra imagen: %1</translation>
    </message>
    <message>
        <source>Daily puzzles solved: %1     Days in a row now: %2     Most days in a row: %3</source>
        <translation>Rompecabezas del día resueltos: %1     Días seguidos ahora: %2     Máximo de días seguidos: %3</translation>
    </message>
</context>
</TS>
