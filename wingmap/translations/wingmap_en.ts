<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Program</name>
    <message>
        <source>Преобразование Жуковского</source>
        <translation>The Joukowski transform</translation>
    </message>
    <message>
        <source>Преобразование Жуковского W = Z + 1/Z: окружность и её образ, профиль крыла; клавиши F1..F6.</source>
        <translation>The Joukowski transform W = Z + 1/Z: a circle and its image, a wing profile; keys F1..F6.</translation>
    </message>
</context>
</TS>
